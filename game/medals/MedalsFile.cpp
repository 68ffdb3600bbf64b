/*
 * Turns a medal book into text and back. ParseMedals takes lines off the front of the text,
 * insists on the exact version line, then hands the entries to ReadEntry, whose verdict decides
 * whether a line counts as damage. FormatMedals leaves out entries at their defaults, which
 * parsing restores by starting from an empty book.
 */
#include "game/medals/MedalsFile.h"

#include <charconv>

namespace {

constexpr std::string_view kVersionLine = "blotvale medals 1";

// Shortens the caller's view by the line it returns, without the line end (LF or CRLF). When no
// newline is left it returns the rest and empties the view, which ends the caller's loop.
std::string_view NextLine(std::string_view& text) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Six whole numbers separated by blanks, and nothing else.
bool ReadNumbers(std::string_view line, int (&out)[6]) {
    const char* p = line.data();
    const char* end = p + line.size();
    for (int& value : out) {
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        // from_chars does not skip blanks itself, hence the loop above; a number too big for int
        // is an error too.
        const auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc{}) return false;
        p = next;
    }
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    return p == end;
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

enum class LineVerdict { Taken, Skipped, Bad };

LineVerdict ReadEntry(std::string_view line, MedalBook& book) {
    int v[6];
    if (!ReadNumbers(line, v)) return LineVerdict::Bad;
    // Tested before profile and level, so a bad medal value counts as damage even for an unknown
    // level. The book is untouched until every check has passed.
    if (!InRange(v[2], 0, 1) || !InRange(v[3], 0, 2) || !InRange(v[4], 0, 2) || !InRange(v[5], 0, 2))
        return LineVerdict::Bad;
    // A file from a game with more profiles or levels: not this game's to read, and not damage either.
    if (!InRange(v[0], 0, kProfileCount - 1) || !InRange(v[1], 0, kMedalLevels - 1))
        return LineVerdict::Skipped;
    // A later line for the same profile and level replaces the earlier one.
    LevelMedals& m = book.levels[v[0]][v[1]];
    m.finished = v[2] == 1;
    for (int c = 0; c < kMedalCategories; ++c)
        m.medal[c] = static_cast<Medal>(v[3 + c]);
    return LineVerdict::Taken;
}

} // namespace

MedalsReading ParseMedals(std::string_view text) {
    MedalsReading r;
    if (NextLine(text) != kVersionLine) {
        r.badVersion = true;
        return r;
    }
    // The version line was number 1. Blank and comment lines are counted too, so the number
    // matches a text editor's.
    for (int number = 2; !text.empty(); ++number) {
        const std::string_view line = NextLine(text);
        if (line.empty() || line.front() == '#') continue;
        if (ReadEntry(line, r.book) != LineVerdict::Bad) continue;
        if (r.badLines++ == 0) r.firstBadLine = number;
    }
    return r;
}

std::string FormatMedals(const MedalBook& book) {
    std::string out{kVersionLine};
    out += "\n# profile level finished time accuracy damage (0 none, 1 silver, 2 gold)\n";
    for (int p = 0; p < kProfileCount; ++p)
        for (int l = 0; l < kMedalLevels; ++l) {
            const LevelMedals& m = book.levels[p][l];
            if (m == LevelMedals{}) continue;
            // Profile 0, level 3, finished with gold time and silver accuracy becomes "0 3 1 2 1
            // 0".
            out += std::to_string(p) + ' ' + std::to_string(l) + ' ' + (m.finished ? '1' : '0');
            for (Medal medal : m.medal)
                out += ' ' + std::to_string(static_cast<int>(medal));
            out += '\n';
        }
    return out;
}
