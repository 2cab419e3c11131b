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
