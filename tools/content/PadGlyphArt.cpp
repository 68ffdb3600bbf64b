// Pad glyphs: round face buttons, bumpers, triggers, the small menu buttons, sticks and the d-pad, drawn
// on a 128-unit square. The Xbox look letters its face buttons and names its bumpers LB/LT; the PlayStation
// look draws shapes, numbers its bumpers L1/L2 and splits its d-pad into four buttons.
#include "PadGlyphArt.h"

#include "Paint.h"

#include <cmath>

namespace content {

namespace {

using gamedata::PadGlyph;
using gamedata::PadStyle;

constexpr double kC = 64;              // the middle of the square
constexpr Rgb kPushed = Hex(0xffca28); // the arm pressed, the way a stick is pushed
constexpr double kOutline = 4;
// A light rim keeps the dark pad parts apart from the dark card they stand on.
constexpr Rgb kRim = Hex(0xaebbc4);

struct Look {
    Rgb body;
    const char* shoulders[2];
    const char* triggers[2];
    const char* presses[2]; // a stick pushed in
    bool splitDpad;
};

const Look& LookOf(PadStyle style) {
    static const Look kXbox = {Hex(0x383d42), {"LB", "RB"}, {"LT", "RT"}, {"LS", "RS"}, false};
    static const Look kPlayStation = {Hex(0x23242f), {"L1", "R1"}, {"L2", "R2"}, {"L3", "R3"}, true};
    return style == PadStyle::PlayStation ? kPlayStation : kXbox;
}

void Label(cairo_t* cr, const char* text, double size, const Rgb& colour, double x, double y) {
    TextStyle st;
    st.size = size;
    st.fill = colour;
    st.outlineWidth = 2;
    DrawText(cr, text, st, x, y, Align::Centre, 110);
}

// A filled arrow head at (x, y) pointing along angle degrees (0 right, 90 down).
void ArrowHead(cairo_t* cr, double x, double y, double angle, double length, const Rgb& colour) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle * M_PI / 180);
    cairo_move_to(cr, length / 2, 0);
    cairo_line_to(cr, -length / 2, -length * 0.6);
    cairo_line_to(cr, -length / 2, length * 0.6);
    cairo_close_path(cr);
    cairo_restore(cr);
    FillAndInk(cr, colour, 2.5);
}

// The current path shaded in base and outlined with the rim.
void Body(cairo_t* cr, const Rgb& base) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    SetShade(cr, base, y0, y1);
    cairo_fill_preserve(cr);
    Ink(cr, kOutline, kRim);
}

void RoundButton(cairo_t* cr, const Look& look, double radius) {
    EllipsePath(cr, kC, kC, radius, radius);
    Body(cr, look.body);
    Gloss(cr, kC - radius * 0.25, kC - radius * 0.5, radius * 0.5, radius * 0.22, 0.3);
}

// A shape drawn as a thick coloured line over a thicker ink one.
void StrokeShape(cairo_t* cr, const Rgb& colour) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 15);
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
}

void FaceButton(cairo_t* cr, PadStyle style, int index) {
    const Look& look = LookOf(style);
    RoundButton(cr, look, 54);
    if (style == PadStyle::Xbox) {
        constexpr const char* kLetters[] = {"A", "B", "X", "Y"};
        constexpr Rgb kColours[] = {Hex(0x5cc24a), Hex(0xf0483b), Hex(0x3b95f0), Hex(0xf8c81c)};
        Label(cr, kLetters[index], 64, kColours[index], kC, kC);
        return;
    }
    switch (index) {
    case 0: // cross
        cairo_move_to(cr, kC - 22, kC - 22);
        cairo_line_to(cr, kC + 22, kC + 22);
        cairo_move_to(cr, kC + 22, kC - 22);
        cairo_line_to(cr, kC - 22, kC + 22);
        StrokeShape(cr, Hex(0x80b4ff));
        break;
    case 1: // circle
        EllipsePath(cr, kC, kC, 25, 25);
        StrokeShape(cr, Hex(0xff6b6b));
        break;
    case 2: // square
        cairo_rectangle(cr, kC - 23, kC - 23, 46, 46);
        StrokeShape(cr, Hex(0xf78fc7));
        break;
    default: // triangle
        cairo_move_to(cr, kC, kC - 28);
        cairo_line_to(cr, kC + 27, kC + 19);
        cairo_line_to(cr, kC - 27, kC + 19);
        cairo_close_path(cr);
        StrokeShape(cr, Hex(0x3fd0a8));
        break;
    }
}

// Back (View, Share) and Start (Menu, Options).
void MenuButton(cairo_t* cr, PadStyle style, bool start) {
    const Look& look = LookOf(style);
    if (style == PadStyle::PlayStation) {
        RoundedRect(cr, 22, 38, 84, 52, 26);
        Body(cr, look.body);
    } else {
        RoundButton(cr, look, 46);
    }
    cairo_set_line_width(cr, 5);
    SetColour(cr, kWhite);
    if (start) { // three lines
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, kC - 17, kC + i * 11);
            cairo_line_to(cr, kC + 17, kC + i * 11);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    } else if (style == PadStyle::Xbox) { // two windows, one over the other
        RoundedRect(cr, kC - 8, kC - 16, 26, 20, 3);
        cairo_stroke(cr);
        RoundedRect(cr, kC - 18, kC - 6, 26, 20, 3);
        SetColour(cr, look.body);
        cairo_fill_preserve(cr);
        SetColour(cr, kWhite);
        cairo_stroke(cr);
    } else { // an arrow up out of a tray
        cairo_move_to(cr, kC, kC + 6);
        cairo_line_to(cr, kC, kC - 18);
        cairo_move_to(cr, kC - 10, kC - 8);
        cairo_line_to(cr, kC, kC - 18);
        cairo_line_to(cr, kC + 10, kC - 8);
        cairo_move_to(cr, kC - 18, kC - 2);
        cairo_line_to(cr, kC - 18, kC + 16);
        cairo_line_to(cr, kC + 18, kC + 16);
        cairo_line_to(cr, kC + 18, kC - 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

// A bumper or a trigger: straight sides rising into a round top over `half` units either side of the
// middle, the bottom corners rounded a little; the label low in the body.
void Tab(cairo_t* cr, const Look& look, const char* label, double half, double top, double bottom,
         double rise) {
    const double l = kC - half, r = kC + half;
    cairo_move_to(cr, l, bottom - 10);
    cairo_line_to(cr, l, top + rise);
    cairo_curve_to(cr, l, top + rise * 0.3, kC - half * 0.62, top, kC, top);
    cairo_curve_to(cr, kC + half * 0.62, top, r, top + rise * 0.3, r, top + rise);
    cairo_line_to(cr, r, bottom - 10);
    cairo_curve_to(cr, r, bottom - 4, r - 4, bottom, r - 10, bottom);
    cairo_line_to(cr, l + 10, bottom);
    cairo_curve_to(cr, l + 4, bottom, l, bottom - 4, l, bottom - 10);
    cairo_close_path(cr);
    Body(cr, look.body);
    Gloss(cr, kC - half * 0.2, top + rise * 0.45, half * 0.45, rise * 0.2, 0.3);
    Label(cr, label, 36, kWhite, kC, (top + bottom) / 2 + rise * 0.2);
}

// arrows: -1 none, 4 all four ways (the stick moved any way), 0..3 up, down, left, right pushed.
void Stick(cairo_t* cr, const Look& look, const char* label, int arrows) {
    constexpr double kWays[4][3] = {{0, -1, -90}, {0, 1, 90}, {-1, 0, 180}, {1, 0, 0}};
    EllipsePath(cr, kC, kC, 58, 58);
    Body(cr, look.body.Darker(0.45));
    double cx = kC, cy = kC;
    if (arrows >= 0 && arrows < 4) cx += kWays[arrows][0] * 6, cy += kWays[arrows][1] * 6;
    EllipsePath(cr, cx, cy, 33, 33);
    ShadeAndInk(cr, look.body.Lighter(0.12), kOutline);
    EllipsePath(cr, cx, cy, 24, 24);
    Ink(cr, 2.5, look.body.Lighter(0.35));
    Gloss(cr, cx - 8, cy - 16, 14, 6, 0.35);
    Label(cr, label, 28, kWhite, cx, cy);
    for (int w = 0; w < 4; ++w)
        if (arrows == 4 || arrows == w)
            ArrowHead(cr, kC + kWays[w][0] * 47, kC + kWays[w][1] * 47, kWays[w][2], arrows == 4 ? 14 : 20,
                      kPushed);
}

// way: 0 up, 1 down, 2 left, 3 right (the arm pressed).
void Dpad(cairo_t* cr, const Look& look, int way) {
    constexpr double kAngles[] = {-90, 90, 180, 0};
    if (!look.splitDpad) {
        cairo_rectangle(cr, kC - 19.5, kC - 19.5, 39, 39);
        SetShade(cr, look.body, kC - 58, kC + 58);
        cairo_fill(cr);
    }
    for (int w = 0; w < 4; ++w) {
        cairo_save(cr);
        cairo_translate(cr, kC, kC);
        cairo_rotate(cr, kAngles[w] * M_PI / 180);
        // The arm pointing right in its own frame: one button each on the split pad, a cross otherwise.
        if (look.splitDpad) {
            cairo_move_to(cr, 12, 0);
            cairo_line_to(cr, 28, -19);
            cairo_line_to(cr, 56, -19);
            cairo_line_to(cr, 56, 19);
            cairo_line_to(cr, 28, 19);
            cairo_close_path(cr);
        } else {
            cairo_rectangle(cr, 19, -19, 38, 38);
        }
        cairo_restore(cr);
        if (w == way) {
            SetShade(cr, kPushed, kC - 58, kC + 58, 0.3, 0.15);
            cairo_fill_preserve(cr);
        } else {
            SetShade(cr, look.body, kC - 58, kC + 58);
            cairo_fill_preserve(cr);
        }
        if (look.splitDpad) Ink(cr, kOutline, kRim);
        cairo_new_path(cr);
    }
    if (!look.splitDpad) { // the cross outlined as one piece
        cairo_move_to(cr, kC - 19, kC - 57);
        const double p[][2] = {{19, -57}, {19, -19}, {57, -19}, {57, 19},   {19, 19},   {19, 57},
                               {-19, 57}, {-19, 19}, {-57, 19}, {-57, -19}, {-19, -19}, {-19, -57}};
        for (const auto& q : p)
            cairo_line_to(cr, kC + q[0], kC + q[1]);
        cairo_close_path(cr);
        Ink(cr, kOutline, kRim);
    }
    for (int w = 0; w < 4; ++w) {
        const double a = kAngles[w] * M_PI / 180;
        ArrowHead(cr, kC + std::cos(a) * 40, kC + std::sin(a) * 40, kAngles[w], 16,
                  w == way ? kInk : look.body.Lighter(0.45));
    }
}

} // namespace

void DrawPadGlyph(cairo_t* cr, PadStyle style, PadGlyph glyph, double side) {
    cairo_save(cr);
    cairo_scale(cr, side / 128, side / 128);
    const Look& look = LookOf(style);
    const int g = static_cast<int>(glyph);
    switch (glyph) {
    case PadGlyph::A:
    case PadGlyph::B:
    case PadGlyph::X:
    case PadGlyph::Y:
        FaceButton(cr, style, g - static_cast<int>(PadGlyph::A));
        break;
    case PadGlyph::Back:
    case PadGlyph::Start:
        MenuButton(cr, style, glyph == PadGlyph::Start);
        break;
    case PadGlyph::LeftStickPress:
    case PadGlyph::RightStickPress:
        Stick(cr, look, look.presses[glyph == PadGlyph::RightStickPress], -1);
        break;
    case PadGlyph::LeftShoulder:
    case PadGlyph::RightShoulder:
        Tab(cr, look, look.shoulders[glyph == PadGlyph::RightShoulder], 54, 34, 96, 32);
        break;
    case PadGlyph::LeftTrigger:
    case PadGlyph::RightTrigger:
        Tab(cr, look, look.triggers[glyph == PadGlyph::RightTrigger], 40, 8, 118, 46);
        break;
    case PadGlyph::DpadUp:
    case PadGlyph::DpadDown:
    case PadGlyph::DpadLeft:
    case PadGlyph::DpadRight:
        Dpad(cr, look, g - static_cast<int>(PadGlyph::DpadUp));
        break;
    case PadGlyph::LeftStick:
    case PadGlyph::RightStick:
        Stick(cr, look, glyph == PadGlyph::RightStick ? "R" : "L", 4);
        break;
    default: { // a stick pushed one way: left, right, up, down from LeftStickLeft on
        const int k = g - static_cast<int>(PadGlyph::LeftStickLeft);
        constexpr int kWayOf[] = {2, 3, 0, 1}; // left, right, up, down as Stick numbers its arrows
        Stick(cr, look, k < 4 ? "L" : "R", kWayOf[k % 4]);
        break;
    }
    }
    cairo_restore(cr);
}

} // namespace content
