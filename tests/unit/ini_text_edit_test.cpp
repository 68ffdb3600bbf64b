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
        // A leading byte-order mark stays and does not hide the section after it.
        {"\xEF\xBB\xBF[setup]\nres_x=800\n", "\xEF\xBB\xBF[setup]\nres_x=1024\nlang=eng\n"},
        {"\xEF\xBB\xBF; settings\n", "\xEF\xBB\xBF; settings\n[setup]\nres_x=1024\nlang=eng\n"},
        // A comment after a value stays, with the spacing before it; ';' inside a value is no comment.
        {"[setup]\nres_x=800 ; was 640\nlang = pl\t# for now\n",
         "[setup]\nres_x=1024 ; was 640\nlang = eng\t# for now\n"},
        {"[setup]\nres_x= ;unset\nlang=pl;de\n", "[setup]\nres_x= 1024 ;unset\nlang=eng\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::SetIniValues(c.before, "setup", {{"res_x", "1024"}, {"lang", "eng"}}), c.after)
            << c.before;
}

} // namespace
