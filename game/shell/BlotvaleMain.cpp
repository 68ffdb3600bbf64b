/*
 * Parses the command line and hands the options to RunGame, whose result becomes the exit status;
 * a bad option prints the usage to stderr and returns 2.
 */
#include "game/shell/Harness.h"
#include "game/shell/RunGame.h"
#include "game/shell/Usage.h"

#include <cstdio>

int main(int argc, char** argv) {
    HarnessOptions options;
    std::string error;
    if (!ParseHarnessOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "blotvale: %s\n\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("blotvale %s\n", BLOTVALE_VERSION);
        return 0;
    }
    return RunGame(options);
}
