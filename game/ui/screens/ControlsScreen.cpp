/*
 * Edits a working copy of the control table and puts it into use when the screen is left. Enter
 * fills the copy from the current bindings; choosing a slot in Act starts a wait, and from the
 * next frame Capture looks for a control instead of Act handling items. A captured control, or
 * Escape, ends the wait. Leave turns the copy into bindings and saves it, whichever way the player
 * goes out. Drawing runs before input in a frame, because the boxes report the hovered item and
 * the focus targets as they are drawn.
 */
#include "game/ui/screens/ControlsScreen.h"

#include "engine/Color.h"
#include "engine/InputDevice.h"
#include "engine/Screen2D.h"
#include "engine/Text2D.h"
#include "game/GameState.h"
#include "game/player/ControlConfig.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Fonts.h"
#include "game/ui/menu/MenuFocus.h"
#include "game/ui/menu/MenuKit.h"
#include "gamedata/SettingsTable.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace controls = gamedata::controls;

namespace {

// A slot's item number is action * kSlotsPerAction + k. With four slots, the last pad slot of
// action 2 is 2 * 4 + 3 = 11.
constexpr int kSlotsPerAction = 2 * controls::kPerKind; // the keys' slots, then the pad's
// These must stay above the slot numbers, which end at 35 for nine actions of four slots.
constexpr int32_t kReset = 40, kBack = 41;
constexpr int kEscapeKey = 1;
// Reference-screen places (1280 x 1024).
constexpr float kNameX = 190, kFirstRowY = 220, kRowStep = 60, kSlotW = 205, kSlotH = 50;
constexpr float kSlotX[kSlotsPerAction] = {450, 665, 900, 1115};
constexpr const char* kActionCaptions[controls::kActionCount] = {"ks_left",   "ks_right",    "ks_jump",
                                                                 "ks_duck",   "ks_fire",     "ks_bullet_time",
                                                                 "ks_aim_up", "ks_aim_down", "ks_pause"};
// A stick or trigger counts once pushed this far after resting below kAxisRest, so one held as the
// slot is chosen is not taken.
constexpr float kAxisPush = 0.6f, kAxisRest = 0.3f;

// With two slots of each kind, item 6 gives 6 % 4 = 2 and is a pad slot, while item 5 gives 1 and
// is a key slot.
bool PadSlot(int32_t slot) {
    return slot % kSlotsPerAction >= controls::kPerKind;
}

// The control in a slot; false for an empty one.
bool SlotControl(const controls::ActionControls& line, int k, controls::Control& c) {
    // Keys and pad controls are kept in separate lists, each filled from the front, so k = 3 means
    // the second pad entry and is empty unless padCount is 2. On false, c is left untouched.
    const bool pad = k >= controls::kPerKind;
    const int i = k % controls::kPerKind;
    if (i >= (pad ? line.padCount : line.keyCount)) return false;
    c = (pad ? line.pad : line.keys)[static_cast<size_t>(i)];
    return true;
}

} // namespace

void ControlsScreen::Enter() {
    // Arriving from any state but the pause menu leads back to the main menu. Frame also chooses
    // its backdrop by this value.
    returnState_ = game.stateChange.from == StatePauseMenu ? StatePauseMenu : StateMainMenu;
    // Edits go to lines_ alone, so game.bindings keeps its old controls until Leave.
    LinesOfBindings(game.bindings, lines_);
    waitingSlot_ = -1;
    game.menu->capture = {};
    game.mouse.clickLatch = true;
    ResetMenuFocus(0);
    // Key names in the engine's font, at least 12 pixels high on the smallest screens.
    const int points = std::clamp(static_cast<int>(std::lround(17 / CurrentLayout().s)), 9, 20);
    font_ = "f_controls" + std::to_string(points);
    fontPx_ = static_cast<float>(points) * 96 / 72;
    game.text2D->CreateFont(font_, points, true, false);
}

void ControlsScreen::Leave() {
    waitingSlot_ = -1;
    game.menu->capture = {};
    game.bindings = BindingsFrom(lines_);
    SaveControlLines(PlayerFilePath(platform::PlayerFileKind::Settings, gamedata::settings::kConfigFile),
                     lines_);
}

void ControlsScreen::Frame() {
    BeginMenuFrame();
    // From the main menu a kept frame would be a level left long ago.
    if (returnState_ == StatePauseMenu)
        DrawStoppedLevel();
    else
        DrawCoverBackdrop();
    DrawTable();
    // Called even while a slot waits, when the item it returns is ignored and the press is left to
    // Capture.
    const int32_t item = TakeMenuAction(ClickRule::LatchEveryPress);
    if (waitingSlot_ >= 0)
        Capture();
    else
        Act(item);
    // Stored after Capture has compared against the old values. The click that chose a slot is
    // recorded here too, so it is not seen as a fresh press on the next frame. Index 0 is unused
    // to keep the buttons' own numbers.
    mouseWas_[1] = game.mouse.button1, mouseWas_[2] = game.mouse.button2, mouseWas_[3] = game.mouse.button3;
    FinishMenuFrame(waitingSlot_ < 0);
}

void ControlsScreen::Act(int32_t item) {
    if (item == kNoItem) return;
    game.sound->Play("menu_enter");
    if (item == kMenuBack || item == kBack) {
        ChangeState(returnState_);
    } else if (item == kReset) {
        for (int a = 0; a < controls::kActionCount; ++a)
            lines_[a] = controls::DefaultControls(a);
    } else if (item >= 0 && item < controls::kActionCount * kSlotsPerAction) {
        StartWaiting(item);
    }
}

void ControlsScreen::StartWaiting(int32_t slot) {
    waitingSlot_ = slot;
    // Key 0 and pad button -1 mean nothing pressed; the pad needs -1 because its button 0 is a
    // real one.
    game.menu->capture = {true, 0, -1};
    for (int a = 0; a < engine::kPadAxisCount; ++a)
        axisArmed_[a] = std::fabs(game.input->GetPadAxis(a)) < kAxisRest;
}

void ControlsScreen::Capture() {
    ControlCapture& capture = game.menu->capture;
    const bool pad = PadSlot(waitingSlot_);
    controls::Control c;
    bool got = false;
    // Checked before the kind of slot, so Escape gives up a pad slot as well and can never be
    // bound here.
    if (capture.key == kEscapeKey) {
        waitingSlot_ = -1;
        capture = {};
        return;
    }
    // The first control found wins. When several arrive in one frame, a mouse button goes before a
    // key and a pad button before an axis.
    const auto take = [&](controls::Kind kind, int code) {
        if (got) return;
        c = {kind, code};
        got = true;
    };
    if (!pad) {
        const bool now[4] = {false, game.mouse.button1, game.mouse.button2, game.mouse.button3};
        for (int b = 1; b <= 3; ++b)
            if (now[b] && !mouseWas_[b]) take(controls::Kind::Mouse, b);
        if (capture.key != 0) take(controls::Kind::Key, capture.key);
    } else {
        if (capture.padButton >= 0) take(controls::Kind::PadButton, capture.padButton);
        for (int a = 0; a < engine::kPadAxisCount; ++a) {
            const float v = game.input->GetPadAxis(a);
            // A trigger held at 0.8 when the slot was chosen starts unarmed: it must drop below
            // 0.3 and then reach 0.6 to be taken. Between the two limits nothing changes. The sign
            // of the push decides between the plus and minus kinds.
            if (std::fabs(v) < kAxisRest) axisArmed_[a] = true;
            if (axisArmed_[a] && std::fabs(v) >= kAxisPush)
                take(v > 0 ? controls::Kind::PadAxisPlus : controls::Kind::PadAxisMinus, a);
        }
    }
    // Cleared even when nothing was taken, so a key pressed while a pad slot waits is dropped and
    // a refused control is not tried again on the next frame.
    capture.key = 0;
    capture.padButton = -1;
    // A control without a name (a key the table does not know) leaves the slot waiting.
    if (!got) return;
    // Undoes the item numbering: slot 11 becomes action 2 and k = 3, the second pad control.
    const int action = waitingSlot_ / kSlotsPerAction, k = waitingSlot_ % kSlotsPerAction;
    if (!SetControlSlot(lines_[action], pad, k % controls::kPerKind, c)) return;
    game.sound->Play("menu_enter");
    waitingSlot_ = -1;
    capture = {};
    // The press that bound a mouse button must not also press the item under the pointer.
    game.mouse.clickLatch = true;
}

void ControlsScreen::Label(const char* text, float x, float y, uint32_t colour) {
    text_ = text;
    game.text2D->DrawText(text_, x, y - fontPx_ * 0.6f, colour, font_);
}

// A name in the middle of its slot; one too long for it starts at the slot's inner edge instead.
void ControlsScreen::SlotLabel(const char* text, float cx, float y, float innerWidth, uint32_t colour) {
    text_ = text;
    // With 185 pixels inside the slot, a name 250 wide starts 92.5 left of the centre, so its
    // beginning stays visible and only its end runs over.
    const float width = game.text2D->MeasureText(text_, font_).width;
    game.text2D->DrawText(text_, cx - std::min(width, innerWidth) / 2, y - fontPx_ * 0.6f, colour, font_);
}

void ControlsScreen::DrawSlot(int32_t item, float cx, float cy, float w, float h) {
    const float x1 = cx - w / 2, y1 = cy - h / 2, x2 = cx + w / 2, y2 = cy + h / 2;
    const float px = static_cast<float>(game.mouse.x), py = static_cast<float>(game.mouse.y);
    if (px >= x1 && px < x2 && py >= y1 && py < y2) game.menu->hovered = item;
    AddFocusTarget({item, cx, cy, w, h, FocusRole::Button});
    // Either the keys' focus or the pointer lights a box, never both, so two boxes are not lit at
    // once.
    const bool lit = MenuKeysInUse() ? FocusedMenuItem() == item : game.menu->hovered == item;
    const uint32_t fill = item == waitingSlot_ ? engine::RGBA(0.55f, 0.45f, 0.05f, 0.95f)
                          : lit                ? engine::RGBA(0.3f, 0.3f, 0.35f, 0.95f)
                                               : engine::RGBA(0.08f, 0.08f, 0.1f, 0.85f);
    const uint32_t edge = lit ? engine::RGBA(1, 1, 0, 1) : engine::RGBA(0.5f, 0.5f, 0.5f, 1);
    // The edge is at least one whole pixel: a scale of 1 gives 2, while a scale of 5 would round
    // to 0 and lose the frame.
    const float t = std::max(1.0f, std::round(2 / CurrentLayout().s));
    engine::Screen2D& s = *game.screen2D;
    // The edge colour covers the whole box and the fill is laid inside it, leaving a border of t.
    s.DrawFilledBoxGradient(x1, y1, x2, y2, edge, edge, edge, edge);
    s.DrawFilledBoxGradient(x1 + t, y1 + t, x2 - t, y2 - t, fill, fill, fill, fill);
}

void ControlsScreen::DrawTable() {
    const MenuLayout l = CurrentLayout();
    const auto X = [&](float r) { return l.left + r / l.s; };
    const auto Y = [&](float r) { return l.top + r / l.s; };
    const uint32_t white = engine::RGBA(1, 1, 1, 1), yellow = engine::RGBA(1, 1, 0, 1);
    const uint32_t shade = engine::RGBA(0, 0, 0, 0.6f);
    game.screen2D->DrawFilledBoxGradient(X(20), Y(20), X(1260), Y(1004), shade, shade, shade, shade);
    const float scale = 1 / l.s;
    DrawTextPart("ks_title", yellow, TextSet::MenuText2, X(640), Y(70), scale);
    DrawTextPart("ks_keys", white, TextSet::MenuText2, X((kSlotX[0] + kSlotX[1]) / 2), Y(150), scale);
    DrawTextPart("ks_pad", white, TextSet::MenuText2, X((kSlotX[2] + kSlotX[3]) / 2), Y(150), scale);
    for (int a = 0; a < controls::kActionCount; ++a) {
        // The ninth row lies at 220 + 8 * 60 = 700, which leaves room for the conflict lines from
        // 780 down.
        const float y = Y(kFirstRowY + static_cast<float>(a) * kRowStep);
        DrawTextPart(kActionCaptions[a], white, TextSet::MenuText2, X(kNameX), y, scale);
        for (int k = 0; k < kSlotsPerAction; ++k)
            DrawSlot(a * kSlotsPerAction + k, X(kSlotX[k]), y, kSlotW / l.s, kSlotH / l.s);
    }
    const float buttonsY = Y(960);
    MenuButton(game.menu->images.slot, kReset, X(370), buttonsY, 512 / l.s, 56 / l.s);
    MenuButton(game.menu->images.slot, kBack, X(910), buttonsY, 512 / l.s, 56 / l.s);
    DrawTextPart("ks_reset", MenuItemLit(kReset) ? yellow : white, TextSet::MenuText2, X(370), buttonsY,
                 scale);
    DrawTextPart("ks_back", MenuItemLit(kBack) ? yellow : white, TextSet::MenuText2, X(910), buttonsY, scale);
    if (waitingSlot_ >= 0)
        DrawTextPart(PadSlot(waitingSlot_) ? "ks_press_pad" : "ks_press", yellow, TextSet::MenuText2, X(640),
                     Y(880), scale);
    DrawLines();
}

// The slots' names and the line about a shared control, in the engine's font over the boxes.
void ControlsScreen::DrawLines() {
    const MenuLayout l = CurrentLayout();
    const auto X = [&](float r) { return l.left + r / l.s; };
    const auto Y = [&](float r) { return l.top + r / l.s; };
    const uint32_t white = engine::RGBA(1, 1, 1, 1), red = engine::RGBA(1, 0.25f, 0.2f, 1);
    const float pad = 10 / l.s;
    game.text2D->BeginText();
    for (int a = 0; a < controls::kActionCount; ++a) {
        const float y = Y(kFirstRowY + static_cast<float>(a) * kRowStep);
        for (int k = 0; k < kSlotsPerAction; ++k) {
            controls::Control c;
            const float cx = X(kSlotX[k]), inner = kSlotW / l.s - 2 * pad;
            if (SlotControl(lines_[a], k, c))
                SlotLabel(controls::NameOf(c), cx, y, inner,
                          SharedControl(lines_, a, c) && a * kSlotsPerAction + k != waitingSlot_ ? red
                                                                                                 : white);
            else
                SlotLabel("-", cx, y, inner, engine::RGBA(0.6f, 0.6f, 0.6f, 1));
        }
    }
    const ControlConflict conflict = FirstConflict(lines_);
    // The control's name belongs to the engine's font and must be drawn before EndText; the
    // captions around it use DrawTextPart and follow after. A negative first means there is no
    // conflict.
    if (conflict.first >= 0) Label(controls::NameOf(conflict.control), X(730), Y(780), red);
    game.text2D->EndText();
    if (conflict.first < 0) return;
    const float scale = 1 / l.s;
    DrawTextPart("ks_twice", red, TextSet::MenuText2, X(500), Y(780), scale);
    DrawTextPart(kActionCaptions[conflict.first], red, TextSet::MenuText2, X(420), Y(830), scale);
    DrawTextPart(kActionCaptions[conflict.second], red, TextSet::MenuText2, X(860), Y(830), scale);
}
