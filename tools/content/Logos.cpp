// The studio, publisher and game logos, the small logo cluster and the credits pictures.
#include "Jobs.h"

#include "gamedata/BaseTextures.h"

#include <cmath>
#include <string>

namespace content {

namespace {

// Outline and shadow scale with the letter size, so a logo keeps its look at any canvas size: size
// 100 gives an outline of 6 and a shadow of 5. Callers adjust the returned copy where they want
// less.
TextStyle Display(double size, const Rgb& fill) {
    TextStyle st;
    st.font = "DejaVu Sans Bold";
    st.size = size;
    st.fill = fill;
    st.outlineWidth = size * 0.06;
    st.shadow = size * 0.05;
    st.gradient = true;
    return st;
}

// Paints no background, so the cleared canvas stays transparent around the logo. The order sets
// the layers: splashes at the back, then the name, then the drips over it.
void GameLogo(cairo_t* cr, double s) {
    const double cy = s * 0.5;
    const Rgb paints[] = {Hex(0xff1744), Hex(0x2979ff), Hex(0xffea00), Hex(0x00e676), Hex(0xd500f9)};
    for (int i = 0; i < 5; ++i)
        Splash(cr, s * (0.18 + i * 0.16), cy + (i % 2 ? -1 : 1) * s * 0.05, s * 0.1, uint32_t(70 + i),
               paints[i], s * 0.006);
    DrawText(cr, "Blotvale", Display(s * 0.2, Hex(0xfff8e1)), s / 2, cy, Align::Centre, s * 0.92);
    // Drips running off the lettering.
    for (int i = 0; i < 6; ++i) {
        // Lengths cycle through 0.04, 0.07 and 0.10 of the canvas so that the drips look uneven.
        // There are six drips but five paints, so the last takes the first colour again.
        const double x = s * (0.2 + i * 0.12), len = s * (0.04 + 0.03 * (i % 3));
        CapsulePath(cr, x, cy + s * 0.1, x, cy + s * 0.1 + len, s * 0.018);
        FillAndInk(cr, paints[i % 5], s * 0.004);
    }
    TextStyle tag = Display(s * 0.045, kWhite);
    tag.shadow = 0;
    DrawText(cr, "PAINTBALL  ·  ACTION", tag, s / 2, cy + s * 0.25, Align::Centre);
}

void StudioLogo(cairo_t* cr, double s) {
    SetColour(cr, kBlack);
    cairo_paint(cr);
    // A quill whose tip has just left a blot.
    Splash(cr, s * 0.5, s * 0.42, s * 0.14, 5, Hex(0x7c4dff), s * 0.008);
    // Two curves form the feather, out to the far end at (0.84, 0.12) and back. It is drawn after
    // the splash, so its lower end covers part of the blot.
    cairo_move_to(cr, s * 0.56, s * 0.4);
    cairo_curve_to(cr, s * 0.66, s * 0.26, s * 0.78, s * 0.16, s * 0.84, s * 0.12);
    cairo_curve_to(cr, s * 0.82, s * 0.24, s * 0.72, s * 0.34, s * 0.58, s * 0.42);
    cairo_close_path(cr);
    ShadeAndInk(cr, Hex(0xf5f5f5), s * 0.008);
    TextStyle st = Display(s * 0.11, Hex(0xeceff1));
    st.shadow = 0;
    DrawText(cr, "QUILLMOOR", st, s / 2, s * 0.72, Align::Centre, s * 0.9);
    // Copied after the shadow is switched off, so the small line has none either and keeps the
    // same font.
    TextStyle sub = st;
    sub.size = s * 0.04;
    sub.outlineWidth = 0;
    sub.gradient = false;
    sub.fill = Hex(0x9e9e9e);
    DrawText(cr, "GAME STUDIO", sub, s / 2, s * 0.82, Align::Centre);
}

void PublisherLogo(cairo_t* cr, double s) {
    SetColour(cr, kBlack);
    cairo_paint(cr);
    EllipsePath(cr, s / 2, s * 0.4, s * 0.2, s * 0.2);
    ShadeAndInk(cr, Hex(0x00c853), s * 0.01);
    // The triangle's box runs from 0.44 to 0.6, right of the middle, but its centre of mass is at
    // about 0.493, so it looks centred in the disc.
    cairo_move_to(cr, s * 0.44, s * 0.3);
    cairo_line_to(cr, s * 0.6, s * 0.4);
    cairo_line_to(cr, s * 0.44, s * 0.5);
    cairo_close_path(cr);
    FillAndInk(cr, kWhite, s * 0.008);
    TextStyle st = Display(s * 0.12, Hex(0xeeeeee));
    st.shadow = 0;
    DrawText(cr, "PLAYFIELD", st, s / 2, s * 0.74, Align::Centre, s * 0.9);
}

void LogoCluster(cairo_t* cr, double s) {
    RoundedRect(cr, s * 0.05, s * 0.3, s * 0.9, s * 0.4, s * 0.06);
    SetColour(cr, kBlack.Alpha(0.45));
    cairo_fill(cr);
    // Uses the seed and colour of the blot in StudioLogo, so changing one there means changing it
    // here too. The disc below likewise repeats the green of PublisherLogo.
    Splash(cr, s * 0.2, s * 0.5, s * 0.09, 5, Hex(0x7c4dff), 2);
    EllipsePath(cr, s * 0.8, s * 0.5, s * 0.08, s * 0.08);
    ShadeAndInk(cr, Hex(0x00c853), 2);
    TextStyle st = Display(s * 0.07, kWhite);
    st.shadow = 0;
    DrawText(cr, "QUILLMOOR", st, s * 0.5, s * 0.45, Align::Centre, s * 0.42);
    DrawText(cr, "PLAYFIELD", st, s * 0.5, s * 0.56, Align::Centre, s * 0.42);
}

void CreditsPicture(cairo_t* cr, double w, double h, const Texts& texts, std::string_view lang) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.05, 0.06, 0.1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    DrawText(cr, texts.Get(lang, "credits.title"), Display(h * 0.12, Hex(0xffca28)), w / 2, h * 0.16,
             Align::Centre);
    const std::string& body = texts.Get(lang, "credits.body");
    TextStyle line;
    line.size = h * 0.06;
    line.outlineWidth = 2;
    size_t start = 0;
    // Splits the body at each '|', one row per part: "A|B" draws "A", then restarts at 2, finds no
    // further bar, draws "B" and stops. A trailing bar leaves start equal to the size, which
    // substr accepts, and adds an empty row; an empty body also gives one empty row.
    for (int row = 0; start <= body.size(); ++row) {
        const size_t bar = body.find('|', start);
        const std::string text =
            body.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // Rows sit at 0.38, 0.54, 0.70 and 0.86 of the height. A fifth would be centred at 1.02,
        // below the picture, so a body should have at most four parts.
        DrawText(cr, text, line, w / 2, h * (0.38 + row * 0.16), Align::Centre, w * 0.9);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
}

void CreditsStrip(cairo_t* cr, double w, double h) {
    SetColour(cr, Hex(0x101318));
    cairo_paint(cr);
    const Rgb paints[] = {Hex(0xff1744), Hex(0x2979ff), Hex(0xffea00), Hex(0x00e676), Hex(0xd500f9)};
    // The splashes zigzag down the strip, right for even and left for odd. At 256 x 1024 the step
    // between them is 112.64, twice the splash radius of 56.32.
    for (int i = 0; i < 9; ++i)
        Splash(cr, w * (i % 2 ? 0.35 : 0.65), h * (0.06 + i * 0.11), w * 0.22, uint32_t(200 + i),
               paints[i % 5], 3);
}

} // namespace

// The credits jobs keep a reference to texts and draw after this function has returned, so texts
// must outlive the catalogue's drawing.
void AddLogoImages(Catalogue& cat, const Texts& texts) {
    cat.Add("gfx/logo.dds", 1024, 1024, [](cairo_t* cr) { GameLogo(cr, 1024); });
    cat.Add("gfx/quillmoor_onblack.dds", 512, 512, [](cairo_t* cr) { StudioLogo(cr, 512); });
    cat.Add("gfx/playlogo.dds", 512, 512, [](cairo_t* cr) { PublisherLogo(cr, 512); });
    cat.Add("gfx/loga.dds", 256, 256, [](cairo_t* cr) { LogoCluster(cr, 256); });
    cat.Add("gfx/menu/author_pasek.dds", 256, 1024, [](cairo_t* cr) { CreditsStrip(cr, 256, 1024); });
    // Adds one credits picture per language. The lambda copies lang, but that is only a view, so
    // the characters behind it must stay alive as well.
    for (std::string_view lang : gamedata::kLanguages)
        cat.Add(gamedata::Localise("gfx/menu/author_{lang}.dds", lang), 1024, 512,
                [&texts, lang](cairo_t* cr) { CreditsPicture(cr, 1024, 512, texts, lang); });
}

} // namespace content
