#include "game/shell/Harness.h"
#include "game/shell/RunGame.h"

#include <cstdio>

int main(int argc, char** argv) {
    HarnessOptions options;
    std::string error;
    if (!ParseHarnessOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "blotvale: %s\n", error.c_str());
        return 2;
    }
    return RunGame(options);
}
