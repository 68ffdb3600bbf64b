// Pre-drawn text: menu captions, level descriptions and the score font, with their part descriptions.
#include "Jobs.h"

#include "gamedata/BaseTextures.h"
#include "gamedata/TextParts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace content {

namespace {

// One cell of an image, in pixels from the top left. The name is the part's name in the XML and
// also the key of its text or, in the score font, the very text drawn.
struct Rect {
    std::string name;
    int x, y, w, h;
};

// The smallest power of two not below v, and 1 for anything up to 1: 300 gives 512, 256 stays 256.
int PowerOfTwo(int v) {
    int p = 1;
    while (p < v)
        p *= 2;
    return p;
}

std::string Xml(const std::vector<Rect>& parts) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<parts>\n";
    for (const Rect& r : parts)
        s += "  <part name=\"" + r.name + "\" x=\"" + std::to_string(r.x) + "\" y=\"" + std::to_string(r.y) +
             "\" w=\"" + std::to_string(r.w) + "\" h=\"" + std::to_string(r.h) + "\"/>\n";
    return s + "</parts>\n";
}

// Stacks the cells in table order without gaps, so part i starts at i * cellHeight.
std::vector<Rect> Column(std::span<const std::string_view> names, int cellHeight) {
    std::vector<Rect> rects;
    int y = 0;
    for (std::string_view n : names) {
        rects.push_back({std::string(n), 0, y, gamedata::kTextCellWidth, cellHeight});
        y += cellHeight;
    }
    return rects;
}

TextStyle Caption(double size) {
    TextStyle st;
    st.font = "DejaVu Sans Bold";
    st.size = size;
    st.outlineWidth = size * 0.11;
    st.shadow = size * 0.06;
    return st;
}

constexpr double kCaptionSize = 25;

void CaptionCell(cairo_t* cr, const Rect& r, const std::string& text, double size = kCaptionSize) {
    // Hint lines are long; they shrink to the cell.
    DrawText(cr, text, Caption(size), r.x + r.w / 2.0, r.y + r.h / 2.0, Align::Centre, r.w - 12);
}

bool IsPairCaption(std::string_view name) {
    return std::ranges::find(gamedata::kPairCaptionParts, name) != std::end(gamedata::kPairCaptionParts);
}

// The size at which the widest caption of the button pair, with its outline and shadow, fits the room.
double PairCaptionSize(cairo_t* cr, const Texts& texts, std::string_view lang) {
    // Measured at the full caption size; the result is then scaled in proportion, which works
    // because text width grows about linearly with size.
    const TextStyle style = Caption(kCaptionSize);
    double widest = 0;
    for (std::string_view name : gamedata::kPairCaptionParts)
        widest = std::max(widest, TextWidth(cr, texts.Get(lang, name), style));
    // The outline sticks out on both sides, the shadow on one. At size 25 that takes 2 * 2.75 +
    // 1.5 = 7 pixels from the width.
    const double room = gamedata::kPairCaptionWidth - 2 * style.outlineWidth - style.shadow;
    // Only ever shrinks. A widest caption of 250 in a room of 200 gives 25 * 200 / 250 = 20, and
    // both captions of the pair then share that size.
    return widest > room ? kCaptionSize * room / widest : kCaptionSize;
}

// The two lines sit at fixed distances from the cell's top, so they do not follow a change of
// kLevelCellHeight.
void LevelCell(cairo_t* cr, const Rect& r, const std::string& name, const std::string& line) {
    TextStyle title = Caption(28);
    title.fill = Hex(0xffe082);
    DrawText(cr, name, title, r.x + r.w / 2.0, r.y + 21, Align::Centre, r.w - 12);
    TextStyle sub = Caption(24);
    sub.font = "DejaVu Sans Condensed Bold";
    DrawText(cr, line, sub, r.x + r.w / 2.0, r.y + 53, Align::Centre, r.w - 10);
}

void ScoreGlyph(cairo_t* cr, const Rect& r) {
    TextStyle st = Caption(50);
    st.fill = Hex(0xfff59d);
    st.gradient = true;
    st.outlineWidth = 4;
    st.shadow = 3;
    DrawText(cr, r.name, st, r.x + r.w / 2.0, r.y + r.h / 2.0, Align::Centre, r.w - 4);
}

} // namespace

// The drawing callbacks hold texts by reference, so it must outlive their last call. They copy
// rects, which is local to one turn of the loop.
void AddTextImages(Catalogue& cat, const Texts& texts) {
    for (const auto& file : gamedata::kTextPartsFiles) {
        const bool font = file.key == "scorefont";
        // Level files are told apart only by their first part's name, so a menu file whose first
        // part began with "l" would be laid out as level cells. The file must have at least one
        // part.
        const bool levels = file.parts[0].starts_with("l");
        std::vector<Rect> rects;
        if (font) {
            // Cells are 44 wide at a pitch of 48, which keeps neighbouring glyphs 4 pixels apart.
            // Ten fit in the 512 image: the tenth ends at 480, an eleventh would end at 528.
            for (size_t i = 0; i < file.parts.size(); ++i)
                rects.push_back({std::string(file.parts[i]), int(i) * 48 + 4, 4, 44, 56});
        } else {
            rects = Column(file.parts, levels ? gamedata::kLevelCellHeight : gamedata::kTextCellHeight);
        }
        // The XML comes from the same rects the callbacks draw into, so description and picture
        // cannot drift apart.
        cat.files.push_back({std::string(file.xml), Xml(rects)});
        const int w = font ? 512 : gamedata::kTextCellWidth;
        const int h = font ? 64 : PowerOfTwo(rects.back().y + rects.back().h);
        if (font) {
            cat.Add(
                std::string(file.image), w, h,
                [rects](cairo_t* cr) {
                    for (const Rect& r : rects)
                        ScoreGlyph(cr, r);
                },
                DdsChoice::Uncompressed);
            // Score glyphs need no translation, so the font gets one image and skips the language
            // loop.
            continue;
        }
        for (std::string_view lang : gamedata::kLanguages) {
            cat.Add(gamedata::Localise(file.image, lang), w, h, [rects, levels, lang, &texts](cairo_t* cr) {
                // Computed inside the callback because measuring text needs the cairo context.
                const double pairSize = PairCaptionSize(cr, texts, lang);
                for (const Rect& r : rects) {
                    if (levels)
                        LevelCell(cr, r, texts.Get(lang, r.name + ".name"),
                                  texts.Get(lang, r.name + ".line"));
                    else
                        CaptionCell(cr, r, texts.Get(lang, r.name),
                                    IsPairCaption(r.name) ? pairSize : kCaptionSize);
                }
            });
        }
    }
}

} // namespace content
