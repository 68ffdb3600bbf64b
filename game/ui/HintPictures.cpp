/*
 * Loads the control pictures, arranges them on a card and draws them. Lay measures everything with
 * one picture's height as 1, finds the unit u that makes the pictures largest, and stores
 * positions as fractions of the card's side. Draw only multiplies those by the current side, so
 * one layout serves the card at every size. The textures are created and deleted through
 * game.levelTextures, which therefore has to outlive the object.
 */
#include "game/ui/HintPictures.h"

#include "engine/Color.h"
#include "engine/Screen2D.h"
#include "engine/Text2D.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "gamedata/ControlPictures.h"

#include <algorithm>

namespace {

// Sizes in the height of one picture (u): no picture grows past kMaxUnit of the card; pictures of one
// action stand kItemGap apart, the actions kGroupGap apart.
constexpr float kMaxUnit = 0.25f, kItemGap = 0.14f, kGroupGap = 0.42f;
// A key's name: its capitals kCapText of the cap's height, at least kCapPad of it clear on either side.
constexpr float kCapText = 0.34f, kCapPad = 0.22f;
constexpr int kFontPoints = 32; // large enough for the largest card; drawn smaller as the card zooms
constexpr uint32_t kKeyInk = 0x1c1a29;

int Load(std::string_view path, const std::string& key) {
    return game.levelTextures->LoadTexture(DataPath(path), key, -1, -1, gamedata::kKeyAlpha);
}

} // namespace

HintPictures::HintPictures() : font_("f_hintkey") {
    game.levelTextures->SetHalfSize(false); // the keys' names and the glyphs' letters stay sharp
    keyCap_ = Load(gamedata::kKeyCapPicture.path, std::string(gamedata::kKeyCapPicture.key));
    for (size_t b = 0; b < mice_.size(); ++b)
        mice_[b] = Load(gamedata::kMousePictures[b].path, std::string(gamedata::kMousePictures[b].key));
    // Both looks are loaded at once, so Lay can change style with the pad without loading
    // anything.
    for (gamedata::PadStyle style : {gamedata::PadStyle::Xbox, gamedata::PadStyle::PlayStation})
        for (int g = 0; g < gamedata::kPadGlyphCount; ++g)
            glyphs_[static_cast<size_t>(style)][static_cast<size_t>(g)] =
                Load(gamedata::PadGlyphPath(style, g), gamedata::PadGlyphKey(style, g));
    // Half-size loading goes back to the player's detail setting for the level textures loaded
    // after these.
    game.levelTextures->SetHalfSize(game.display.reducedDetail);
    // A cap height of 0 is taken to mean that the font does not exist yet. The destructor leaves
    // the font alone, so a later object may find it and skip this.
    if (game.text2D && game.text2D->MeasureText("H", font_).capHeight == 0)
        game.text2D->CreateFont(font_, kFontPoints, true, false);
}

HintPictures::~HintPictures() {
    game.levelTextures->DeleteTexture(keyCap_);
    for (int t : mice_)
        game.levelTextures->DeleteTexture(t);
    for (const auto& style : glyphs_)
        for (int t : style)
            if (t != 0) game.levelTextures->DeleteTexture(t);
}

// Works in two passes over the same groups: the first measures, the second places. The same out
// can be passed again, because its count is reset and each item is cleared before it is filled.
void HintPictures::Lay(const HintControls& controls, engine::PadKind kind, HintLayout& out) const {
    const size_t style = static_cast<size_t>(
        kind == engine::PadKind::PlayStation ? gamedata::PadStyle::PlayStation : gamedata::PadStyle::Xbox);
    // Each picture's width in its height, and each group's extent laid as a column and as a row.
    out.count = 0;
    // The sum of each group's widest picture, the most pictures in one group, and the longest
    // group laid as a row.
    float colWidths = 0, tallest = 0, widestRow = 0;
    const int groups = controls.groupCount;
    for (int g = 0; g < groups; ++g) {
        const HintGroup& group = controls.groups[static_cast<size_t>(g)];
        float column = 0, row = kItemGap * static_cast<float>(group.count - 1);
        for (int i = 0; i < group.count; ++i) {
            const HintItem& hint = group.items[static_cast<size_t>(i)];
            HintLayout::Item& item = out.items[static_cast<size_t>(out.count++)];
            item = {};
            item.w = 1;
            switch (hint.picture) {
            case HintItem::Picture::KeyCap: {
                item.texture = keyCap_;
                item.keyCap = true;
                item.name = hint.name;
                const engine::Text2D::Extent e =
                    game.text2D ? game.text2D->MeasureText(item.name, font_) : engine::Text2D::Extent{};
                item.textWidth = e.width, item.baseline = e.baseline, item.cap = e.capHeight;
                // A name 100 wide with capitals 20 high gives 0.34 * 100 / 20 + 0.44 = 2.14
                // heights; a short one gets at least a square cap. Without a measured text the
                // width stays 1.
                if (e.capHeight > 0) item.w = std::max(1.0f, kCapText * e.width / e.capHeight + 2 * kCapPad);
                break;
            }
            case HintItem::Picture::Mouse:
                // Clamping keeps a stray index inside the array.
                item.texture = mice_[static_cast<size_t>(std::clamp(hint.index, 0, 3))];
                break;
            case HintItem::Picture::PadGlyph:
                item.texture =
                    glyphs_[style]
                           [static_cast<size_t>(std::clamp(hint.index, 0, gamedata::kPadGlyphCount - 1))];
                break;
            }
            column = std::max(column, item.w);
            row += item.w;
        }
        colWidths += column;
        tallest = std::max(tallest, static_cast<float>(group.count));
        widestRow = std::max(widestRow, row);
    }
    // Has to come before the sizes: with no groups, gaps would be -1 and the extents negative.
    if (out.count == 0) return;
    const float* area = gamedata::kPopupPictureArea;
    const float areaW = area[2] - area[0], areaH = area[3] - area[1];
    const float midX = (area[0] + area[2]) / 2, midY = (area[1] + area[3]) / 2;
    const float gaps = static_cast<float>(groups - 1);
    // Two groups of two square pictures make columns 2 + 0.42 = 2.42 wide and 2 + 0.14 = 2.14
    // high; as rows they are 2.14 wide and 2 + 0.28 = 2.28 high.
    const float colsW = colWidths + gaps * kGroupGap, colsH = tallest + (tallest - 1) * kItemGap;
    const float rowsW = widestRow, rowsH = static_cast<float>(groups) + gaps * kItemGap * 2;
    // The largest unit that fits both ways. In an area of 0.8 by 0.5, the 2.42 by 2.14 columns
    // give min(0.331, 0.234) = 0.234 and the 2.14 by 2.28 rows 0.219, so columns win.
    const float asColumns = std::min({areaW / colsW, areaH / colsH, kMaxUnit});
    const float asRows = std::min({areaW / rowsW, areaH / rowsH, kMaxUnit});
    // Several actions stand side by side unless that makes them smaller (the left one on the left); one
    // action's controls stand in a row unless a column is larger.
    const bool columns = groups > 1 ? asColumns >= asRows : asColumns > asRows;
    const float u = columns ? asColumns : asRows;
    int n = 0;
    // x is used only for columns and y only for rows, though the loop moves both on.
    float x = midX - (columns ? colsW : 0) * u / 2, y = midY - rowsH * u / 2;
    for (int g = 0; g < groups; ++g) {
        const HintGroup& group = controls.groups[static_cast<size_t>(g)];
        // The items lie in one flat array in the order the first pass filled it; n is where this
        // group begins.
        HintLayout::Item* first = &out.items[static_cast<size_t>(n)];
        float column = 0, row = kItemGap * static_cast<float>(group.count - 1);
        for (int i = 0; i < group.count; ++i) {
            column = std::max(column, first[i].w);
            row += first[i].w;
        }
        // count pictures with count - 1 gaps: 2 * 1.14 - 0.14 = 2.14. Each column is centred by
        // its own height, so a shorter one sits midway beside a taller.
        const float stack = static_cast<float>(group.count) * (1 + kItemGap) - kItemGap;
        float itemX = columns ? 0 : midX - row * u / 2, itemY = columns ? midY - stack * u / 2 : y;
        for (int i = 0; i < group.count; ++i) {
            HintLayout::Item& item = first[i];
            // Until here w is in picture heights; column and row had to be added up before this
            // turns it into a share of the card.
            item.w *= u;
            item.h = u;
            // In a column, a picture narrower than the widest is centred under it.
            item.x = columns ? x + (column * u - item.w) / 2 : itemX;
            item.y = itemY;
            if (columns)
                itemY += u * (1 + kItemGap);
            else
                itemX += item.w + u * kItemGap;
        }
        x += (column + kGroupGap) * u;
        y += u * (1 + 2 * kItemGap);
        n += group.count;
    }
}

void HintPictures::Draw(const HintLayout& layout, float cx, float cy, float side, float alpha) const {
    const uint32_t colour = engine::RGBA(1, 1, 1, alpha);
    const float left = cx - side / 2, top = cy - side / 2;
    for (int i = 0; i < layout.count; ++i) {
        const HintLayout::Item& item = layout.items[static_cast<size_t>(i)];
        // Caps vary in width, and drawing one as a single stretched picture would distort its
        // ends.
        if (item.keyCap) {
            DrawKeyCap(item, left, top, side, alpha);
            continue;
        }
        const float x = left + item.x * side, y = top + item.y * side;
        game.screen2D->DrawTexture(item.texture, x, y, x + item.w * side, y + item.h * side, colour, colour,
                                   colour, colour);
    }
}

// The cap's two ends at their own proportions with as many copies of its middle band between them as the
// name needs, the last one cut short.
void HintPictures::DrawKeyCap(const HintLayout::Item& item, float left, float top, float side,
                              float alpha) const {
    const uint32_t colour = engine::RGBA(1, 1, 1, alpha);
    constexpr float kEnd = gamedata::kKeyCapEnd, kBand = 1 - 2 * gamedata::kKeyCapEnd;
    const float x = left + item.x * side, y = top + item.y * side, w = item.w * side, h = item.h * side;
    // Draws the slice u1 to u2 at full height. Every call keeps x2 - x1 equal to (u2 - u1) * h, so
    // no slice is stretched sideways relative to the others.
    const auto piece = [&](float x1, float x2, float u1, float u2) {
        game.screen2D->DrawTexture(keyCap_, x1, y, x2, y + h, colour, colour, colour, colour, u1, 0, u2, 1);
    };
    piece(x, x + kEnd * h, 0, kEnd);
    float at = x + kEnd * h;
    const float middleEnd = x + w - kEnd * h;
    // If kEnd were 0.4 and w 1.5 * h, the middle would be 0.7 * h: three bands of 0.2 * h and one
    // of 0.1 * h. The 0.01 stops a rounding remainder from drawing a sliver, and the right end
    // starts at the point reached, leaving no gap.
    while (middleEnd - at > 0.01f) {
        const float width = std::min(kBand * h, middleEnd - at);
        piece(at, at + width, kEnd, kEnd + width / h);
        at += width;
    }
    piece(at, at + kEnd * h, 1 - kEnd, 1);
    // Without a measured cap height the key stays blank, and the division below is never by zero.
    if (item.cap <= 0 || !game.text2D) return;
    const float scale = kCapText * h / item.cap;
    const float textX = x + w / 2 - item.textWidth * scale / 2;
    // baseline - cap / 2 is how far the middle of the capitals lies below the text's top; lifting
    // the text by that much, scaled, puts the capitals on the middle of the key's face.
    const float textY = y + gamedata::kKeyCapFaceMiddle * h - (item.baseline - item.cap / 2) * scale;
    // Only the opacity byte is taken from RGBA; the ink fills the colour bits, so the name fades
    // with the cap.
    game.text2D->DrawText(item.name, textX, textY, (engine::RGBA(0, 0, 0, alpha) & 0xff000000u) | kKeyInk,
                          font_, scale);
}
