/*
 * Rewrites INI text in a single pass. The text is cut into lines that are views into the caller's
 * buffer, and each one is told apart as a section header, an entry or something else. Every line
 * goes to a list of output pieces, changed only when it is an entry to be set. The pass also
 * remembers which keys it met and where the section last ended, so that the missing keys can be
 * inserted there before the pieces are joined.
 */
#include "platform/IniTextEdit.h"

#include "platform/IniFile.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace platform {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

struct Line {
    std::string_view body; // without its line ending
    std::string_view end;  // "\n", "\r\n" or nothing on a last line without one
};

// Body and end together give back each line byte for byte, so "a=1\r\nb" becomes "a=1" with
// "\r\n", then "b" with an empty end. A final newline does not produce an extra empty line.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        const size_t length = newline == std::string_view::npos ? text.size() : newline + 1;
        std::string_view whole = text.substr(0, length);
        text.remove_prefix(length);
        size_t bodyLength = whole.size();
        if (bodyLength > 0 && whole[bodyLength - 1] == '\n') --bodyLength;
        if (bodyLength > 0 && whole[bodyLength - 1] == '\r') --bodyLength;
        lines.push_back({whole.substr(0, bodyLength), whole.substr(bodyLength)});
    }
    return lines;
}

// Text after the first ']' is ignored, so "[Game] ; note" names Game. A '[' line without ']' is no
// header.
std::optional<std::string_view> SectionName(std::string_view body) {
    const std::string_view t = TrimIniText(body);
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    const size_t close = t.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return TrimIniText(t.substr(1, close - 1));
}

bool IsComment(std::string_view body) {
    const std::string_view t = TrimIniText(body);
    return !t.empty() && (t.front() == ';' || t.front() == '#');
}

// Where the comment after an entry's value begins (with the white space before it), or the line's
// end. Only a ';' or '#' after white space counts, so a value such as "a;b" stays whole.
size_t InlineCommentStart(std::string_view body, size_t valueStart) {
    // An empty value has no white space of its own before the comment, as in "key=;note", so the
    // first character is tested separately.
    if (valueStart < body.size() && (body[valueStart] == ';' || body[valueStart] == '#')) return valueStart;
    for (size_t i = valueStart; i < body.size(); ++i) {
        if (body[i] != ';' && body[i] != '#') continue;
        // Reading i - 1 stays in range because valueStart lies past the '=' and is therefore at
        // least 1.
        if (body[i - 1] != ' ' && body[i - 1] != '\t') continue;
        size_t start = i;
        while (start > valueStart && (body[start - 1] == ' ' || body[start - 1] == '\t'))
            --start;
        return start;
    }
    return body.size();
}

// The key of an entry line, or nothing for other lines.
std::optional<std::string_view> KeyName(std::string_view body) {
    // Without this test a commented-out entry such as "; width=5" would yield a key.
    if (IsComment(body)) return std::nullopt;
    const size_t eq = body.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return TrimIniText(body.substr(0, eq));
}

} // namespace

std::string SetIniValues(std::string_view text, std::string_view section,
                         const std::vector<IniAssignment>& values) {
    // A byte-order mark some editors put first would hide the first section's name; it is kept.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const bool marked = text.starts_with(kByteOrderMark);
    if (marked) text.remove_prefix(kByteOrderMark.size());
    const std::vector<Line> lines = SplitLines(text);
    const std::string_view newline = !lines.empty() && lines[0].end == "\r\n" ? "\r\n" : "\n";

    std::vector<std::string> out;
    // Shared by all copies of the section: a key met in any of them is not added again.
    std::vector<bool> found(values.size(), false);
    bool inSection = false;
    std::optional<size_t> lastEntryOfSection; // index in `out` after which new keys go
    for (const Line& line : lines) {
        std::string rewritten(line.body);
        // Headers are tested first, so "[a=b]" is a section and not an entry.
        if (const auto name = SectionName(line.body)) {
            inSection = SameName(*name, section);
            // The header itself is the first anchor, which lets a section without entries take new
            // keys directly below it. A later copy of the section moves the anchor on.
            if (inSection) lastEntryOfSection = out.size();
        } else if (const auto key = KeyName(line.body); key && inSection) {
            // Blank lines and comments do not move the anchor, so new keys land before the gap
            // that precedes the next section.
            lastEntryOfSection = out.size();
            for (size_t i = 0; i < values.size(); ++i) {
                if (!SameName(*key, values[i].key)) continue;
                found[i] = true;
                // Keep the key as written, the spacing after '=' and a comment after the value.
                size_t valueStart = line.body.find('=') + 1;
                while (valueStart < line.body.size() &&
                       (line.body[valueStart] == ' ' || line.body[valueStart] == '\t'))
                    ++valueStart;
                const size_t commentStart = InlineCommentStart(line.body, valueStart);
                std::string comment(line.body.substr(commentStart));
                // The old value was empty here, so a space must part the new one from the comment:
                // "k=;note" set to 5 becomes "k=5 ;note". Without it, the next save would take
                // "5;note" as the value.
                if (commentStart == valueStart && !comment.empty()) comment.insert(0, " ");
                rewritten = std::string(line.body.substr(0, valueStart)) + values[i].value + comment;
            }
        }
        out.push_back(rewritten + std::string(line.end));
    }

    std::string added;
    for (size_t i = 0; i < values.size(); ++i)
        if (!found[i]) added += values[i].key + "=" + values[i].value + std::string(newline);
    if (!added.empty()) {
        if (!lastEntryOfSection) {
            if (!out.empty() && lines.back().end.empty()) out.back() += newline;
            out.push_back("[" + std::string(section) + "]" + std::string(newline));
            lastEntryOfSection = out.size() - 1;
        }
        std::string& anchor = out[*lastEntryOfSection];
        // An entry or header on an unterminated last line would otherwise run together with the
        // first added key.
        if (anchor.back() != '\n') anchor += newline;
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(*lastEntryOfSection) + 1, added);
    }

    std::string result(marked ? kByteOrderMark : "");
    for (const std::string& part : out)
        result += part;
    return result;
}

} // namespace platform
