/*
 * Reads one text file per language into a map of maps and answers lookups from it. Load has to run
 * first and stops at an unreadable file or a malformed line. A key that is merely absent passes
 * Load and is found only by Require, which is why both belong before any drawing.
 */
#include "Texts.h"

#include "gamedata/BaseTextures.h"
#include "gamedata/TextParts.h"

#include <vector>

#include <fstream>

namespace content {

namespace {

// Stripping '\r' lets files with Windows line ends load the same. A string of blanks only becomes
// empty.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

} // namespace

// On failure, whatever was read before the bad file or line stays in the tables.
bool Texts::Load(const std::string& contentDir, std::string& error) {
    for (std::string_view lang : gamedata::kLanguages) {
        const std::string path = contentDir + "/text/" + std::string(lang) + ".txt";
        std::ifstream f(path);
        if (!f) {
            error = "cannot read " + path;
            return false;
        }
        auto& table = byLang_[std::string(lang)];
        std::string line;
        int number = 0;
        while (std::getline(f, line)) {
            ++number;
            const std::string t = Trim(line);
            if (t.empty() || t[0] == '#') continue;
            // Only the first '=' splits, so the text may contain more: "a = b = c" stores "b = c"
            // under "a". A repeated key keeps its last text.
            const auto eq = t.find('=');
            if (eq == std::string::npos) {
                error = path + ":" + std::to_string(number) + ": expected key = text";
                return false;
            }
            table[Trim(t.substr(0, eq))] = Trim(t.substr(eq + 1));
        }
    }
    return true;
}

const std::string& Texts::Get(std::string_view lang, std::string_view key) const {
    // Static because a reference to it is returned. Other results point into the map.
    static const std::string kMissing = "?";
    const auto l = byLang_.find(lang);
    if (l == byLang_.end()) return kMissing;
    const auto k = l->second.find(key);
    return k == l->second.end() ? kMissing : k->second;
}

bool Texts::Require(std::string& error) const {
    std::vector<std::string> keys = {"end_mission",   "game_over",     "game_end.title",
                                     "game_end.line", "credits.title", "credits.body"};
    for (std::string_view k : gamedata::kMenuText1Parts)
        keys.emplace_back(k);
    for (std::string_view k : gamedata::kMenuText2Parts)
        keys.emplace_back(k);
    for (std::string_view k : gamedata::kPopupImages)
        keys.emplace_back(k);
    for (int n = 0; n < gamedata::kLevelCount; ++n) {
        keys.push_back("l" + std::to_string(n) + ".name");
        keys.push_back("l" + std::to_string(n) + ".line");
    }
    for (std::string_view lang : gamedata::kLanguages) {
        const auto l = byLang_.find(lang);
        // Tests presence only: a key with an empty text passes. A language without a table is
        // reported as lacking the first key.
        for (const std::string& k : keys)
            if (l == byLang_.end() || !l->second.contains(k)) {
                error = "text/" + std::string(lang) + ".txt lacks " + k;
                return false;
            }
    }
    return true;
}

} // namespace content
