#pragma once
// The pictures of the player's own controls on the tutorial's hint cards: loaded with a level that has
// such hints, laid out in a card's picture area when the controls or the device change, and drawn with the
// card at its size and opacity, so they zoom and fade with it.
#include "engine/PadControls.h"
#include "game/ui/HintControls.h"
#include "gamedata/ControlPictures.h"

#include <array>
#include <string>

// Where each picture lies on the card, in fractions of the card's side from its top-left corner.
struct HintLayout {
    struct Item {
        int texture = 0;
        bool keyCap = false;
        float x = 0, y = 0, w = 0, h = 0;
        std::string name;                           // a key cap's text
        float textWidth = 0, baseline = 0, cap = 0; // the text's size in the font's pixels
    };
    std::array<Item, HintControls::kMaxGroups * HintGroup::kMaxItems> items;
    int count = 0;
};

class HintPictures {
  public:
    // Loads the key cap, the mouse and both looks of pad glyphs into the level's set.
    HintPictures();
    ~HintPictures();
    HintPictures(const HintPictures&) = delete;
    HintPictures& operator=(const HintPictures&) = delete;

    // The controls as large as they fit in the picture area, the groups side by side or one over the other,
    // whichever lets them be larger; pad glyphs in the look of the pad's kind.
    void Lay(const HintControls& controls, engine::PadKind kind, HintLayout& out) const;
    // The layout over a card of the given side centred on (cx, cy), at the given opacity.
    void Draw(const HintLayout& layout, float cx, float cy, float side, float alpha) const;

  private:
    int keyCap_ = 0;
    std::array<int, 4> mice_{};
    std::array<std::array<int, gamedata::kPadGlyphCount>, 2> glyphs_{}; // by gamedata::PadStyle and PadGlyph
    std::string font_;

    void DrawKeyCap(const HintLayout::Item& item, float left, float top, float side, float alpha) const;
};
