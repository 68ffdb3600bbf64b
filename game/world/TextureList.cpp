/*
 * Cuts a text buffer into owned strings, one per line, without a leading byte-order mark or
 * trailing blanks.
 */
#include "game/world/TextureList.h"

std::vector<std::string> ParseTextureList(std::string_view text, size_t maxLines) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < maxLines) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // On an unterminated last line the whole rest is consumed; a final newline adds no empty
        // name after it.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}
