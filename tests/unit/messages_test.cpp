// The game's own messages exist in both languages and follow the lang setting; no lang or an unknown one
// follows the desktop's language, an unknown one with a log line.
#include "TestGameDir.h"
#include "game/core/Settings.h"
#include "game/messages/Say.h"
#include "game/world/LevelLoading.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

namespace {

// The %N placeholders a text uses.
std::set<std::string> Placeholders(std::string_view text) {
    // A set drops order and repeats, so two texts compare equal when they use the same
    // placeholders, wherever each language puts them in the sentence.
    std::set<std::string> out;
    // A '%' that ends the text has no character after it and is not taken. From "%1 z %2" this
    // collects "%1" and "%2".
    for (size_t at = text.find('%'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('%', at + 1))
        out.insert(std::string(text.substr(at, 2)));
    return out;
}

TEST(Messages, EachKeyHasBothLanguagesWithTheSamePlaceholders) {
    // An id added before Count without an entry in the table makes the two sizes differ.
    ASSERT_EQ(AllMessages().size(), static_cast<size_t>(MessageId::Count));
    for (const MessageTexts& m : AllMessages()) {
        const int key = static_cast<int>(m.id);
        const std::string_view pl = m.polish, eng = m.english;
        EXPECT_FALSE(pl.empty()) << key;
        EXPECT_FALSE(eng.empty()) << key;
        // Equal texts count as untranslated, so a message that reads the same in Polish and
        // English cannot pass.
        EXPECT_NE(pl, eng) << key << ": one of the two is not translated";
        EXPECT_EQ(Placeholders(pl), Placeholders(eng)) << key;
    }
}

TEST(Messages, TheChosenLanguageFollowsLang) {
    const struct {
        const char* lang;
        bool english;
    } cases[] = {{"pl", false}, {"eng", true}};
    for (const auto& c : cases) {
        TestGameDir dir;
        game.settings.lang = c.lang;
        for (const MessageTexts& m : AllMessages())
            EXPECT_EQ(Say(m.id), c.english ? m.english : m.polish) << c.lang << " " << static_cast<int>(m.id);
    }
}

TEST(Messages, ArgumentsFillThePlaceholdersInTheirLanguagesOrder) {
    EXPECT_EQ(MessageText(Language::English, MessageId::BotTypeClamped, {"cpu.zqi", "3", "9", "4"}),
              "cpu.zqi: bot 3 has type 9, taken as 4");
    EXPECT_EQ(MessageText(Language::Polish, MessageId::LevelTableTooShort, {"10", "36036"}),
              "plik za krotki (10 z 36036 bajtow)");
    // A placeholder without its argument stays as it is rather than reading past the list.
    EXPECT_EQ(MessageText(Language::English, MessageId::LevelPictureMissing), "no picture for level %1");
}

// A dialog the player meets: the level that cannot load speaks the player's language.
TEST(Messages, ALevelThatCannotLoadIsReportedInTheChosenLanguage) {
    platform::SetMessagesHeadless(true);
    for (const char* lang : {"pl", "eng"}) {
        TestGameDir dir;
        game.settings.lang = lang;
        // Level 7's merged.obj is missing from the test's folder. The reason is itself a message
        // passed as an argument, and it has to be in the same language as the text around it.
        EXPECT_FALSE(LoadLevel(LevelFolder{7}));
        EXPECT_EQ(platform::LastMessage(), Say(MessageId::LevelLoadFailed,
                                               {"7", "lvl\\level7\\merged.obj", Say(MessageId::FileMissing)}))
            << lang;
    }
}

TEST(Messages, NoOrAnUnknownLangFollowsTheDesktopAnUnknownOneWithALogLine) {
    // An empty value counts as no lang and logs nothing, while "en" is unknown: on a Polish
    // desktop it gives "pl" and one log line.
    const struct {
        const char* line;   // in [setup] of config.ini
        const char* locale; // LC_ALL
        const char* lang;
        bool logged;
    } cases[] = {
        {"lang=pl", "C", "pl", false},       {"lang=eng", "pl_PL.UTF-8", "eng", false},
        {"", "pl_PL.UTF-8", "pl", false},    {"", "C", "eng", false},
        {"lang=", "pl", "pl", false},        {"lang=en", "pl", "pl", true},
        {"lang=EN", "C", "eng", true},       {"lang=de", "pl_PL.UTF-8", "pl", true},
        {"lang=../x", "POSIX", "eng", true},
    };
    const char* const before = std::getenv("LC_ALL");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string kept = before ? before : "";
    for (const auto& c : cases) {
        TestGameDir dir;
        dir.Write("config.ini", std::string("[setup]\n") + c.line + "\n");
        ::setenv("LC_ALL", c.locale, 1);
        ReadSettings();
        EXPECT_EQ(game.settings.lang, c.lang) << c.line << " " << c.locale;
        // Cuts the five characters of "lang=", leaving "de" from "lang=de". The min keeps the
        // start within an empty line, where substr(5) would throw.
        const std::string asked = std::string(c.line).substr(std::min<size_t>(5, std::string(c.line).size()));
        // The warning is expected in the language fallen back to, not in the one asked for.
        const std::string line = MessageText(LanguageOf(c.lang), MessageId::UnknownLanguage, {asked, c.lang});
        const bool logged = std::count(game.earlyLog.begin(), game.earlyLog.end(), line) == 1;
        EXPECT_EQ(logged, c.logged) << c.line;
        EXPECT_EQ(game.earlyLog.size(), c.logged ? 1u : 0u) << c.line;
    }
    // LC_ALL belongs to the whole process and would reach later tests. If it was unset, it is
    // unset again rather than left empty.
    if (before)
        ::setenv("LC_ALL", kept.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

} // namespace
