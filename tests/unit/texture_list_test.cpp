/*
 * Feeds whole list texts to ParseTextureList with a limit of three lines and compares the
 * resulting names, covering line ends, blanks, a byte-order mark and empty input.
 */
#include "game/world/TextureList.h"

#include <gtest/gtest.h>

namespace {

TEST(TextureList, LinesAsEditorsWriteThem) {
    using Lines = std::vector<std::string>;
    // The literals with a byte-order mark are split because a hex escape takes in every hex digit
    // that follows: the a of a.dds would otherwise become part of \xBF.
    const struct {
        const char* what;
        std::string text;
        Lines expected;
    } cases[] = {
        {"plain", "a.dds\n+\nb.dds\n", {"a.dds", "+", "b.dds"}},
        {"CRLF and trailing blanks", "a.dds \r\n+\t\r\nb.dds\r\n", {"a.dds", "+", "b.dds"}},
        {"byte-order mark before the first name",
         "\xEF\xBB\xBF"
         "a.dds\r\nb.dds",
         {"a.dds", "b.dds"}},
        {"a mark elsewhere is part of the name",
         "a.dds\n\xEF\xBB\xBF"
         "b.dds\n",
         {"a.dds", "\xEF\xBB\xBF"
                   "b.dds"}},
        {"no final line end", "a.dds", {"a.dds"}},
        {"empty lines count", "a.dds\n\nb.dds\n", {"a.dds", "", "b.dds"}},
        {"nothing", "", {}},
        {"only a mark", "\xEF\xBB\xBF", {}},
        {"at most three lines", "1\n2\n3\n4\n5\n", {"1", "2", "3"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseTextureList(c.text, 3), c.expected) << c.what;
}

} // namespace
