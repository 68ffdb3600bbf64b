// The shipped level sources compile and pass the compiler's checks (passable, layered, within limits).
#include "gamedata/BaseTextures.h"
#include "gamedata/Props.h"
#include "tools/content/levels/LevelBuild.h"
#include "tools/content/levels/LevelContent.h"
#include "tools/content/levels/LevelParser.h"
#include "tools/content/levels/Validator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Level folders are written by the compiler itself; images under gfx/ must be ones the art draws.
bool Known(const std::string& path) {
    if (path.rfind("lvl/", 0) == 0) return true;
    for (const auto& p : gamedata::kProps)
        if (path == "gfx/" + std::string(p.file)) return true;
    for (const auto& popup : gamedata::kPopupImages)
        for (const char* lang : {"pl", "eng"})
            if (path == gamedata::PopupImagePath(popup, lang)) return true;
    return false;
}

TEST(LevelSources, EveryLevelCompilesAndPassesItsChecks) {
    std::vector<int> ctf;
    for (int n = 0; n < content::levels::kLevelCount; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "/content/levels/level%02d.lvl", n);
        std::ifstream in(std::string(BLOTVALE_SOURCE_DIR) + name);
        ASSERT_TRUE(in) << name;
        std::stringstream text;
        text << in.rdbuf();
        content::levels::LevelSource source;
        content::levels::CompiledLevel level;
        std::string error;
        ASSERT_TRUE(content::levels::ParseLevel(text.str(), name, source, error)) << error;
        ASSERT_TRUE(content::levels::CompileLevel(source, level, error)) << error;
        EXPECT_EQ(level.number, n);
        const auto problems = content::levels::ValidateLevel(level, Known);
        EXPECT_TRUE(problems.empty()) << name << ": " << problems.front();
        if (level.ctf) ctf.push_back(n);
    }
    EXPECT_GE(ctf.size(), 2u);
}

} // namespace
