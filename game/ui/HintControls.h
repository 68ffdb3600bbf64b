#pragma once
// Which of the player's own controls a tutorial hint pictures: for each action the hint teaches, the first
// controls bound to it on the device the player used last, each as the picture that shows it.
#include "engine/PadControls.h"
#include "game/player/Bindings.h"

#include <array>
#include <cstdint>
#include <string_view>

struct HintItem {
    // A key cap with the key's name on it, the mouse (index 0 moved to aim, 1..3 that button lit) or the
    // pad glyph gamedata::PadGlyph index.
    enum class Picture : uint8_t { KeyCap, Mouse, PadGlyph };
    Picture picture = Picture::KeyCap;
    int index = 0;
    const char* name = ""; // a key's name (gamedata/ControlNames.h)
};

// One action's controls, pictured together.
struct HintGroup {
    static constexpr int kMaxItems = 3;
    std::array<HintItem, kMaxItems> items{};
    int count = 0;
};

struct HintControls {
    static constexpr int kMaxGroups = 2;
    std::array<HintGroup, kMaxGroups> groups{};
    int groupCount = 0; // 0: the hint pictures no control
};

// Up to two controls of the device's kind for each of the hint's actions, in the order they are bound;
// aiming is the mouse on the keyboard and the right stick on a pad, with the first control bound to lift
// the aim and the first to lower it.
HintControls ControlsForHint(std::string_view hint, const BindingTable& bindings, engine::InputSource device);
