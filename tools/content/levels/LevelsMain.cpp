// blotvale-levels: compiles the level sources on their own, for level makers: blotvale-levels --out DIR
// [--sources DIR] [--plots DIR] [--level N]. Prints one line per level and the time taken.
#include "LevelContent.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    content::levels::GenerateOptions opt{BLOTVALE_LEVEL_SOURCES, {}, {}, -1};
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--out"))
            opt.distDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--plots"))
            opt.plotDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--sources"))
            opt.sourceDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--level"))
            opt.only = std::atoi(argv[i + 1]);
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (opt.distDir.empty()) {
        std::fprintf(stderr, "usage: blotvale-levels --out DIR [--sources DIR] [--plots DIR] [--level N]\n");
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    std::string summary, error;
    if (!content::levels::GenerateLevelsWith(opt, summary, error)) {
        std::fprintf(stderr, "blotvale-levels: %s\n", error.c_str());
        return 1;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%slevels generated in %.0f ms\n", summary.c_str(), ms);
    return 0;
}
