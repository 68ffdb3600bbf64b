// Tutorial pop-up cards: one line saying what to do over a picture of what it is about; the cards about
// controls leave the picture to the game, which draws the player's own.
#include "Jobs.h"

#include "gamedata/BaseTextures.h"

#include <string>
#include <string_view>

namespace content {

namespace {

bool PicturesControls(std::string_view name) {
    for (std::string_view n : gamedata::kPopupsWithControls)
        if (n == name) return true;
    return false;
}

// The hints about things rather than controls picture those things; the game draws the others' controls.
void Picture(cairo_t* cr, std::string_view name, double s) {
    if (PicturesControls(name)) return;
    const float* area = gamedata::kPopupPictureArea;
    const double cx = s * (area[0] + area[2]) / 2, cy = s * (area[1] + area[3]) / 2, k = s * 0.2;
    if (name == "tut_targets" || name == "tut_final") {
        const Rgb rings[] = {kWhite, Hex(0xe53935), kWhite, Hex(0xe53935)};
        for (int i = 0; i < 4; ++i) {
            EllipsePath(cr, cx, cy, k * (0.7 - i * 0.16), k * (0.7 - i * 0.16));
            FillAndInk(cr, rings[i], 4);
        }
        Splash(cr, cx + s * 0.06, cy - k * 0.1, k * 0.22, 8, Hex(0x00e676), 0);
    } else {
        const Rgb colours[] = {Hex(0x455a64), Hex(0xe53935), Hex(0xfdd835)};
        for (int i = 0; i < 3; ++i) {
            const double x = cx + s * (i - 1) * 0.18;
            EllipsePath(cr, x, cy, k * 0.34, k * 0.34);
            ShadeAndInk(cr, colours[i], 4);
            Gloss(cr, x - s * 0.02, cy - k * 0.12, k * 0.12, k * 0.07, 0.8);
        }
    }
}

void Card(cairo_t* cr, double s, std::string_view name, const std::string& text) {
    RoundedRect(cr, 10, s * 0.08, s - 20, s * 0.84, s * 0.08);
    SetShade(cr, Hex(0x1c2b3a).Alpha(0.92), s * 0.08, s * 0.92);
    cairo_fill_preserve(cr);
    Ink(cr, 8, Hex(0xffca28));
    Splash(cr, s * 0.86, s * 0.14, s * 0.07, 3, Hex(0xff1744), 3);
    Splash(cr, s * 0.12, s * 0.86, s * 0.05, 4, Hex(0x2979ff), 3);
    Picture(cr, name, s);
    TextStyle st;
    st.size = s * 0.075;
    st.outlineWidth = 3;
    st.shadow = 2;
    DrawTextBox(cr, text, st, s * 0.1, s * 0.5, s * 0.8, s * 0.36);
}

} // namespace

void AddTutorialImages(Catalogue& cat, const Texts& texts) {
    for (std::string_view name : gamedata::kPopupImages)
        for (std::string_view lang : gamedata::kLanguages)
            cat.Add(gamedata::PopupImagePath(name, lang), 512, 512,
                    [name, lang, &texts](cairo_t* cr) { Card(cr, 512, name, texts.Get(lang, name)); });
}

} // namespace content
