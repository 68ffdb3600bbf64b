/*
 * Finds a hint in a fixed table of the actions it teaches and collects pictures of the controls
 * bound to them on one device. Aiming, where taught, fills the first group, and each action with
 * something to show gets a group after it. Nothing is kept between calls, so changed bindings
 * appear only when ControlsForHint is called again. A hint that is not in the table gives no
 * groups.
 */
#include "game/ui/HintControls.h"

#include "gamedata/ControlNames.h"
#include "gamedata/ControlPictures.h"

namespace {

namespace controls = gamedata::controls;

// The actions each hint teaches; the shooting hint teaches aiming first.
struct HintActions {
    std::string_view hint;
    // Aiming takes a group of its own, so it and count together must stay within
    // HintControls::kMaxGroups: groupCount is not checked when a group is added. tut_shoot uses 1
    // + 1.
    bool aim;
    PlayerAction actions[2];
    int count;
};
constexpr HintActions kHints[] = {
    {"tut_move", false, {PlayerAction::Left, PlayerAction::Right}, 2},
    {"tut_jump", false, {PlayerAction::Jump}, 1},
    {"tut_duck", false, {PlayerAction::Duck}, 1},
    {"tut_shoot", true, {PlayerAction::Fire}, 1},
    {"tut_bullettime", false, {PlayerAction::BulletTime}, 1},
};

// AddControls casts a binding's control straight to controls::Kind, which is right only while both
// enums share their numbers.
static_assert(static_cast<int>(InputControl::MouseButton) == static_cast<int>(controls::Kind::Mouse) &&
                  static_cast<int>(InputControl::PadAxisMinus) ==
                      static_cast<int>(controls::Kind::PadAxisMinus),
              "the bindings' controls and the named controls are numbered alike");

// A full group drops the item without a sign; AddControls notices by comparing the count.
void Add(HintGroup& group, HintItem::Picture picture, int index, const char* name = "") {
    if (group.count < HintGroup::kMaxItems)
        group.items[static_cast<size_t>(group.count++)] = {picture, index, name};
}

// Up to `most` of the action's controls of the device's kind, in the order they are bound.
void AddControls(HintGroup& group, PlayerAction action, int most, const BindingTable& bindings,
                 engine::InputSource device) {
    for (int i = 0; i < bindings.count && most > 0; ++i) {
        const Binding& b = bindings.entries[i];
        const controls::Control c{static_cast<controls::Kind>(b.control), b.code};
        // Whatever is not a pad control counts as belonging to the keyboard and mouse.
        if (b.action != action || controls::IsPad(c) != (device == engine::InputSource::Pad)) continue;
        const int before = group.count;
        if (c.kind == controls::Kind::Key && *controls::NameOf(c) != '\0')
            Add(group, HintItem::Picture::KeyCap, 0, controls::NameOf(c));
        else if (c.kind == controls::Kind::Mouse && c.code >= 1 && c.code <= 3)
            Add(group, HintItem::Picture::Mouse, c.code);
        else if (controls::IsPad(c) && gamedata::PadGlyphOf(c) >= 0)
            Add(group, HintItem::Picture::PadGlyph, gamedata::PadGlyphOf(c));
        // Only pictures really added use up the allowance. With most = 2 and a nameless key bound
        // before A and D, the nameless key is passed over and both A and D are shown.
        most -= group.count - before;
    }
}

} // namespace

HintControls ControlsForHint(std::string_view hint, const BindingTable& bindings,
                             engine::InputSource device) {
    HintControls out;
    for (const HintActions& h : kHints) {
        if (h.hint != hint) continue;
        if (h.aim) {
            // The mouse or the right stick, and a control each that lifts and lowers the aim.
            HintGroup& aim = out.groups[static_cast<size_t>(out.groupCount++)];
            if (device == engine::InputSource::Pad)
                Add(aim, HintItem::Picture::PadGlyph, static_cast<int>(gamedata::PadGlyph::RightStick));
            else
                Add(aim, HintItem::Picture::Mouse, 0);
            // One control for each direction, with the picture above, makes 3 items at most,
            // exactly HintGroup::kMaxItems.
            AddControls(aim, PlayerAction::AimUp, 1, bindings, device);
            AddControls(aim, PlayerAction::AimDown, 1, bindings, device);
        }
        for (int a = 0; a < h.count; ++a) {
            HintGroup group;
            AddControls(group, h.actions[a], controls::kPerKind, bindings, device);
            // An action with nothing to picture leaves no empty group, which HintPictures::Lay
            // would otherwise count as a column or row.
            if (group.count > 0) out.groups[static_cast<size_t>(out.groupCount++)] = group;
        }
    }
    return out;
}
