// Tutorial pop-up cards: a picture of the control and one line saying what to do.
#include "Jobs.h"

#include "gamedata/BaseTextures.h"

#include <cmath>
#include <string>

namespace content {

namespace {

void Key(cairo_t* cr, double x, double y, double s, const std::string& label) {
    RoundedRect(cr, x, y, s, s, s * 0.18);
    ShadeAndInk(cr, Hex(0xeceff1), 4);
    TextStyle st;
    st.size = s * 0.5;
    st.fill = kInk;
    DrawText(cr, label, st, x + s / 2, y + s * 0.46, Align::Centre, s * 0.8);
}

void Mouse(cairo_t* cr, double cx, double cy, double s, int button) {
    RoundedRect(cr, cx - s * 0.3, cy - s * 0.45, s * 0.6, s * 0.9, s * 0.28);
    ShadeAndInk(cr, Hex(0xeceff1), 4);
    if (button != 0) {
        cairo_save(cr);
        RoundedRect(cr, cx - s * 0.3, cy - s * 0.45, s * 0.6, s * 0.9, s * 0.28);
        cairo_clip(cr);
        cairo_rectangle(cr, button < 0 ? cx - s * 0.3 : cx, cy - s * 0.45, s * 0.3, s * 0.4);
        SetColour(cr, Hex(0xff5252));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_move_to(cr, cx, cy - s * 0.45);
    cairo_line_to(cr, cx, cy - s * 0.05);
    cairo_move_to(cr, cx - s * 0.3, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.05);
    Ink(cr, 4);
}

void Picture(cairo_t* cr, std::string_view name, double s) {
    const double k = s * 0.2, y = s * 0.22;
    if (name == "tut_move") {
        Key(cr, s * 0.2, y, k, "A");
        Key(cr, s * 0.6, y, k, "D");
    } else if (name == "tut_jump") {
        Key(cr, s * 0.4, y, k, "W");
    } else if (name == "tut_duck") {
        Key(cr, s * 0.4, y, k, "S");
    } else if (name == "tut_shoot") {
        Mouse(cr, s / 2, y + k / 2, k * 1.3, -1);
    } else if (name == "tut_bullettime") {
        Mouse(cr, s / 2, y + k / 2, k * 1.3, 1);
    } else if (name == "tut_targets" || name == "tut_final") {
        const Rgb rings[] = {kWhite, Hex(0xe53935), kWhite, Hex(0xe53935)};
        for (int i = 0; i < 4; ++i) {
            EllipsePath(cr, s / 2, y + k / 2, k * (0.7 - i * 0.16), k * (0.7 - i * 0.16));
            FillAndInk(cr, rings[i], 4);
        }
        Splash(cr, s * 0.56, y + k * 0.4, k * 0.22, 8, Hex(0x00e676), 0);
    } else {
        const Rgb colours[] = {Hex(0x455a64), Hex(0xe53935), Hex(0xfdd835)};
        for (int i = 0; i < 3; ++i) {
            EllipsePath(cr, s * (0.32 + i * 0.18), y + k / 2, k * 0.34, k * 0.34);
            ShadeAndInk(cr, colours[i], 4);
            Gloss(cr, s * (0.3 + i * 0.18), y + k * 0.38, k * 0.12, k * 0.07, 0.8);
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
