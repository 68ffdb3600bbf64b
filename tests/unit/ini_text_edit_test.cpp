#include "platform/IniTextEdit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(IniTextEditTest, ChangesOnlyTheValuesItSets) {
    struct Case {
        std::string before, after;
    };
    const Case cases[] = {
        {"; settings\n[setup]\nres_x = 800\ndebug=1\n\n[player]\nsize=3\n",
         "; settings\n[setup]\nres_x = 1024\ndebug=1\nlang=eng\n\n[player]\nsize=3\n"},
        {"", "[setup]\nres_x=1024\nlang=eng\n"},
        {"[player]\nsize=3", "[player]\nsize=3\n[setup]\nres_x=1024\nlang=eng\n"},
        {"[Setup]\r\nRES_X=800\r\nodd line\r\n", "[Setup]\r\nRES_X=1024\r\nlang=eng\r\nodd line\r\n"},
        {"[setup]\nres_x=800", "[setup]\nres_x=1024\nlang=eng\n"},
        // Every copy of a repeated key and section, new keys after the last copy.
        {"[setup]\nres_x=1\n[player]\nx=1\n[setup]\nres_x=2\nlang=pl\n",
         "[setup]\nres_x=1024\n[player]\nx=1\n[setup]\nres_x=1024\nlang=eng\n"},
        // Comments and other sections' keys of the same name stay.
        {"[setup]\n;res_x=5\n[player]\nres_x=5\n",
         "[setup]\nres_x=1024\nlang=eng\n;res_x=5\n[player]\nres_x=5\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::SetIniValues(c.before, "setup", {{"res_x", "1024"}, {"lang", "eng"}}), c.after)
            << c.before;
}

} // namespace
