// Big title cards: mission complete, game over, campaign end, and the capture-the-flag messages.
#include "Jobs.h"
#include "Scenery.h"

#include "gamedata/BaseTextures.h"

#include <cmath>
#include <string>

namespace content {

namespace {

// Outline and shadow grow with the size, so a small line and a big title keep the same look.
TextStyle Title(double size, const Rgb& fill) {
    TextStyle st;
    st.font = "DejaVu Sans Bold";
    st.size = size;
    st.fill = fill;
    st.outlineWidth = size * 0.08;
    st.shadow = size * 0.06;
    st.gradient = true;
    return st;
}

// The text goes over the splash, in a box with equal margins: 6% left and right, 20% above and
// below. At 512 it is about 451 wide and 307 high.
void TitleCard(cairo_t* cr, double s, const std::string& text, const Rgb& paint, const Rgb& fill,
               uint32_t seed) {
    Splash(cr, s / 2, s / 2, s * 0.3, seed, paint.Alpha(0.92), 0);
    DrawTextBox(cr, text, Title(s * 0.15, fill), s * 0.06, s * 0.2, s * 0.88, s * 0.6);
}

// Painted from back to front: sky, sun, hills, confetti, flag, then the words. Moving a step
// changes what covers what.
void CampaignEnd(cairo_t* cr, double w, double h, const Texts& texts, std::string_view lang) {
    SkyGradient(cr, w, h, gamedata::Sky::Day);
    Sun(cr, w * 0.5, h * 0.3, h * 0.1, Hex(0xfff59d));
    Hills(cr, w, h, h * 0.7, h * 0.05, Hex(0x66bb6a), 8, 4);
    const Rgb paints[] = {Hex(0xff1744), Hex(0x2979ff), Hex(0xffea00), Hex(0x00e676), Hex(0xd500f9)};
    // A fixed seed, so the confetti does not differ between the languages' images.
    Rng rng(21);
    for (int i = 0; i < 40; ++i) {
        // Separate declarators make x take its random number before y. As two arguments of one
        // call their order would be unspecified and the pattern could vary between compilers.
        const double x = rng.Range(0, w), y = rng.Range(0, h * 0.6);
        RoundedRect(cr, x, y, 10, 18, 3);
        // Cycling through five paints gives eight of the 40 pieces to each.
        SetColour(cr, paints[i % 5]);
        cairo_fill(cr);
    }
    Flag(cr, w * 0.46, h * 0.74, h * 0.3, Hex(0xe53935), 6);
    DrawText(cr, texts.Get(lang, "game_end.title"), Title(h * 0.09, Hex(0xffca28)), w / 2, h * 0.16,
             Align::Centre, w * 0.9);
    TextStyle line = Title(h * 0.045, kWhite);
    line.gradient = false;
    DrawText(cr, texts.Get(lang, "game_end.line"), line, w / 2, h * 0.88, Align::Centre, w * 0.9);
}

// Language-free flag messages: the flag and an arrow pointing ahead (take it) or back (bring it home).
void FlagMessage(cairo_t* cr, double w, double h, bool back) {
    RoundedRect(cr, 4, 4, w - 8, h - 8, h * 0.3);
    SetShade(cr, Hex(0x263238).Alpha(0.8), 4, h - 4);
    // Keeps the path, which the ink then strokes; a plain cairo_fill would clear it.
    cairo_fill_preserve(cr);
    Ink(cr, 5, Hex(0xffca28));
    Flag(cr, w * 0.44, h * 0.9, h * 0.8, Hex(0xe53935), 5);
    for (int side : {-1, 1}) {
        // side places the arrow, while d alone sets its direction, so both arrows point the same
        // way. At 512 wide the centres are 102.4 and 409.6; pointing ahead, the right arrow runs
        // from 358.4 to its tip at 471.04. With d = -1 every x offset is mirrored about cx.
        const double cx = w / 2 + side * w * 0.3, d = back ? -1 : 1;
        cairo_move_to(cr, cx - d * w * 0.1, h * 0.4);
        cairo_line_to(cr, cx + d * w * 0.02, h * 0.4);
        cairo_line_to(cr, cx + d * w * 0.02, h * 0.22);
        cairo_line_to(cr, cx + d * w * 0.12, h * 0.5);
        cairo_line_to(cr, cx + d * w * 0.02, h * 0.78);
        cairo_line_to(cr, cx + d * w * 0.02, h * 0.6);
        cairo_line_to(cr, cx - d * w * 0.1, h * 0.6);
        cairo_close_path(cr);
        ShadeAndInk(cr, back ? Hex(0x29b6f6) : Hex(0x66bb6a), 4);
    }
}

} // namespace

// The callbacks keep a reference to texts, so it must live until the images are drawn. Each size
// is given twice, to the catalogue and to the drawing routine, and the two must be changed
// together.
void AddTitleImages(Catalogue& cat, const Texts& texts) {
    for (std::string_view lang : gamedata::kLanguages) {
        cat.Add(gamedata::Localise("gfx/menu/end_mission_{lang}.dds", lang), 512, 512,
                [&texts, lang](cairo_t* cr) {
                    TitleCard(cr, 512, texts.Get(lang, "end_mission"), Hex(0x00c853), Hex(0xfff176), 61);
                });
        cat.Add(gamedata::Localise("gfx/menu/game_over_{lang}.dds", lang), 512, 512,
                [&texts, lang](cairo_t* cr) {
                    TitleCard(cr, 512, texts.Get(lang, "game_over"), Hex(0xd50000), Hex(0xeceff1), 62);
                });
        // The shape of the game's layout: it fills the layout's area at every screen shape.
        cat.Add(gamedata::Localise("gfx/menu/end_{lang}.jpg", lang), 1280, 1024,
                [&texts, lang](cairo_t* cr) { CampaignEnd(cr, 1280, 1024, texts, lang); });
    }
    // No words in these, so one image serves all languages.
    cat.Add("gfx/text/ctf_start.dds", 512, 128, [](cairo_t* cr) { FlagMessage(cr, 512, 128, false); });
    cat.Add("gfx/text/ctf_back.dds", 512, 128, [](cairo_t* cr) { FlagMessage(cr, 512, 128, true); });
}

} // namespace content
