/*
 * Turns finished level data into file contents, returned as bytes or text without touching the
 * disk. EncodeObjects and EncodeBoxes hand their layout to EncodeTable, which fills a zeroed block
 * of fixed size, while the Format functions join text, mostly from Section and Line. Bots, pickups
 * and popups are numbered from 1 by their place in the list, so reordering a list changes the
 * output.
 */
#include "LevelWriters.h"

#include "platform/IniFile.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace content::levels {
namespace gl = gamedata::level;
namespace {

// Low byte first, and only the low 16 bits are kept: 300 becomes 44, 1.
void PutInt16(std::vector<uint8_t>& out, std::size_t at, std::size_t value) {
    out[at] = uint8_t(value & 0xFF);
    out[at + 1] = uint8_t((value >> 8) & 0xFF);
}

// Records are copied as they lie in memory; the game runs on little-endian machines, as does the tool.
template <typename Record>
std::vector<uint8_t> EncodeTable(const std::vector<Record>& records, std::size_t blockSize,
                                 std::size_t countAt, std::size_t (*offset)(std::size_t)) {
    static_assert(std::endian::native == std::endian::little);
    std::vector<uint8_t> out(blockSize, 0);
    PutInt16(out, countAt, records.size());
    // offset counts from 1, hence records[k - 1]. By the header's layout the box count fills bytes
    // 36 and 37, and box 1 starts at 40.
    for (std::size_t k = 1; k <= records.size(); ++k) {
        const std::size_t at = offset(k);
        if (at >= blockSize) break;
        // A record may run past the end of the block, so the copy is cut to the room left: box
        // 1000 starts at 36004 and has 32 bytes up to 36036.
        std::memcpy(out.data() + at, &records[k - 1], std::min(sizeof(Record), blockSize - at));
    }
    return out;
}

std::string Section(std::size_t n) {
    return "[" + std::to_string(n) + "]\n";
}
std::string Line(const char* key, float v) {
    return std::string(key) + "=" + platform::FormatIniFloat(v) + "\n";
}
std::string Line(const char* key, int v) {
    return std::string(key) + "=" + std::to_string(v) + "\n";
}

} // namespace

std::vector<uint8_t> EncodeObjects(const std::vector<gl::Object>& objects) {
    return EncodeTable(objects, gl::kObjectBlockSize, gl::kObjectCountOffset, &gl::ObjectOffset);
}

std::vector<uint8_t> EncodeBoxes(const std::vector<gl::Box>& boxes) {
    return EncodeTable(boxes, gl::kBoxBlockSize, gl::kBoxCountOffset, &gl::BoxOffset);
}

std::string FormatInfo(const std::vector<std::pair<std::string, std::string>>& info) {
    std::string text = "[main]\n";
    for (const auto& [key, value] : info)
        text += key + "=" + value + "\n";
    return text;
}

// secondWave is not written, so the two waves have to be formatted as separate lists to stay
// distinct.
std::string FormatBots(const std::vector<BotSource>& bots) {
    std::string text;
    for (std::size_t i = 0; i < bots.size(); ++i) {
        const BotSource& b = bots[i];
        text += Section(i + 1) + Line("x", b.x) + Line("y", b.y) + Line("d", b.dir) + Line("t", b.type) +
                Line("p", b.standStill) + Line("v", b.notice) + Line("g", b.drop) + "\n";
    }
    return text;
}

std::string FormatPickups(const std::vector<PickupSource>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text +=
            Section(i + 1) + Line("x", items[i].x) + Line("y", items[i].y) + Line("t", items[i].kind) + "\n";
    return text;
}

std::string FormatPopups(const std::vector<PopupSource>& popups) {
    std::string text;
    for (std::size_t i = 0; i < popups.size(); ++i)
        text += Section(i + 1) + Line("x_l", popups[i].left) + Line("x_r", popups[i].right) +
                "tex=" + popups[i].tex + "\n\n";
    return text;
}

std::string FormatTextureList(const std::vector<std::string>& files) {
    std::string text;
    for (const auto& f : files)
        text += f + "\n";
    return text;
}

} // namespace content::levels
