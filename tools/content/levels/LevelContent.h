#pragma once
// Compiles content/levels/level<NN>.lvl into distDir/lvl/level<N>/ for the 19 levels, checks every
// level and fails naming the first problem found.
#include <string>

namespace content {

bool GenerateLevels(const std::string& distDir, std::string& error);

namespace levels {

inline constexpr int kLevelCount = 19;

struct GenerateOptions {
    std::string sourceDir; // content/levels
    std::string distDir;
    std::string plotDir; // empty: no plots
    int only = -1;       // one level instead of all
};

// Also writes a one-line summary per level into summary.
bool GenerateLevelsWith(const GenerateOptions& options, std::string& summary, std::string& error);

} // namespace levels
} // namespace content
