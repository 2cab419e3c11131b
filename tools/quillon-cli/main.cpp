// quillon-cli: plays Quillon's games without a window.
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        std::puts("usage: quillon-cli games|show|play|check ...");
        return argc < 2 ? 2 : 0;
    }
    std::fprintf(stderr, "quillon-cli: '%s' is not available yet: the engine is still being built\n", argv[1]);
    return 0;
}
