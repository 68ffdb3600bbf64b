#pragma once
// The pictures the tutorial's hint cards show the player's own controls with: a blank key cap the game
// writes a key's name on, the mouse, and every pad control in the two looks of pads. Written once for the
// content tool that draws them and the game that loads them.
#include "gamedata/BaseTextures.h"
#include "gamedata/ControlNames.h"

#include <string>
#include <string_view>

namespace gamedata {

// A square cap. Its left and right kKeyCapEnd of the width hold the rounded ends; the band between them is
// the same in every column, so a long name widens the cap by repeating the band, never by stretching it.
inline constexpr TextureFile kKeyCapPicture = {"gfx/controls/keycap.dds", "hint_keycap", kKeyAlpha};
inline constexpr float kKeyCapEnd = 0.375f;
// The middle of the cap's face (where the name goes), in fractions of its height from the top.
inline constexpr float kKeyCapFaceMiddle = 0.445f;

// The mouse moved to aim (no button lit), then with button 1 left, 2 right, 3 middle lit.
inline constexpr TextureFile kMousePictures[] = {
    {"gfx/controls/mouse.dds", "hint_mouse", kKeyAlpha},
    {"gfx/controls/mouse_left.dds", "hint_mouse_left", kKeyAlpha},
    {"gfx/controls/mouse_right.dds", "hint_mouse_right", kKeyAlpha},
    {"gfx/controls/mouse_middle.dds", "hint_mouse_middle", kKeyAlpha},
};

// Pads drawn in the Xbox look (lettered face buttons, LB/LT) or the PlayStation look (shapes, L1/L2).
enum class PadStyle : uint8_t { Xbox, PlayStation };
inline constexpr std::string_view kPadStyleNames[] = {"xbox", "playstation"};

// One picture per pad control, the buttons in SDL's order; a stick's direction shows the stick pushed that
// way.
enum class PadGlyph : uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftStickPress,
    RightStickPress,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    LeftTrigger,
    RightTrigger,
    LeftStick,
    RightStick,
    LeftStickLeft,
    LeftStickRight,
    LeftStickUp,
    LeftStickDown,
    RightStickLeft,
    RightStickRight,
    RightStickUp,
    RightStickDown,
};
inline constexpr std::string_view kPadGlyphNames[] = {
    "a",
    "b",
    "x",
    "y",
    "back",
    "start",
    "lstick_press",
    "rstick_press",
    "lshoulder",
    "rshoulder",
    "dpad_up",
    "dpad_down",
    "dpad_left",
    "dpad_right",
    "ltrigger",
    "rtrigger",
    "lstick",
    "rstick",
    "lstick_left",
    "lstick_right",
    "lstick_up",
    "lstick_down",
    "rstick_left",
    "rstick_right",
    "rstick_up",
    "rstick_down",
};
inline constexpr int kPadGlyphCount = static_cast<int>(std::size(kPadGlyphNames));
static_assert(kPadGlyphCount == static_cast<int>(PadGlyph::RightStickDown) + 1);

inline std::string PadGlyphPath(PadStyle style, int glyph) {
    return "gfx/controls/" + std::string(kPadStyleNames[static_cast<int>(style)]) + "_" +
           std::string(kPadGlyphNames[glyph]) + ".dds";
}
inline std::string PadGlyphKey(PadStyle style, int glyph) {
    return "hint_" + std::string(kPadStyleNames[static_cast<int>(style)]) + "_" +
           std::string(kPadGlyphNames[glyph]);
}

// The picture of a pad control (SDL's button and axis numbers); -1 for one without a picture.
inline int PadGlyphOf(controls::Control c) {
    using controls::Kind;
    constexpr auto g = [](PadGlyph glyph) { return static_cast<int>(glyph); };
    // SDL's buttons up to the d-pad; its guide button is the system's, not the game's.
    constexpr int kButtons[] = {g(PadGlyph::A),
                                g(PadGlyph::B),
                                g(PadGlyph::X),
                                g(PadGlyph::Y),
                                g(PadGlyph::Back),
                                -1,
                                g(PadGlyph::Start),
                                g(PadGlyph::LeftStickPress),
                                g(PadGlyph::RightStickPress),
                                g(PadGlyph::LeftShoulder),
                                g(PadGlyph::RightShoulder),
                                g(PadGlyph::DpadUp),
                                g(PadGlyph::DpadDown),
                                g(PadGlyph::DpadLeft),
                                g(PadGlyph::DpadRight)};
    // By axis: its minus half (left or up) and its plus half (right or down); a trigger only pulls.
    constexpr int kAxes[][2] = {
        {g(PadGlyph::LeftStickLeft), g(PadGlyph::LeftStickRight)},
        {g(PadGlyph::LeftStickUp), g(PadGlyph::LeftStickDown)},
        {g(PadGlyph::RightStickLeft), g(PadGlyph::RightStickRight)},
        {g(PadGlyph::RightStickUp), g(PadGlyph::RightStickDown)},
        {-1, g(PadGlyph::LeftTrigger)},
        {-1, g(PadGlyph::RightTrigger)},
    };
    switch (c.kind) {
    case Kind::PadButton:
        return c.code >= 0 && c.code < static_cast<int>(std::size(kButtons)) ? kButtons[c.code] : -1;
    case Kind::PadAxisMinus:
    case Kind::PadAxisPlus:
        return c.code >= 0 && c.code < static_cast<int>(std::size(kAxes))
                   ? kAxes[c.code][c.kind == Kind::PadAxisPlus]
                   : -1;
    default:
        return -1;
    }
}

} // namespace gamedata
