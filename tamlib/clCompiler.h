#pragma once
// Silencing one compiler's false positive around the code where it arises, never for a whole
// build: each use names the functions it covers and says why.

// GCC 12 with -O3 (the Release build) reports -Wrestrict inside std::string's memcpy when a text
// is put in front of a temporary string, as in `text += " " + std::to_string(n)`: it reasons
// about a length it cannot bound and finds an overlap that cannot happen (GCC bug 105651). Clang
// says nothing. Wrap the functions that build such texts in CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
// and CL_GCC_RESTRICT_FALSE_POSITIVE_END; the warning stays on for every other line.
#if defined(__GNUC__) && !defined(__clang__)
#define CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN                                                                         \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define CL_GCC_RESTRICT_FALSE_POSITIVE_END _Pragma("GCC diagnostic pop")
#else
#define CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
#define CL_GCC_RESTRICT_FALSE_POSITIVE_END
#endif

// A hot loop compiled twice, for the baseline processor and for one with AVX2, the better one
// chosen when the program loads (GCC and clang on x86-64 Linux; elsewhere the one baseline
// build). Only for plain loops whose results do not depend on the instructions chosen.
#if defined(__x86_64__) && defined(__linux__) && (defined(__GNUC__) || defined(__clang__)) &&                  \
    !defined(__SANITIZE_ADDRESS__)
#define CL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define CL_VECTOR_CLONES
#endif
