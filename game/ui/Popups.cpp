/*
 * Loads a level's hints from its ini file and then, once a frame, fades each one in or out by the
 * soldier's position. A slot's number is its section name in the file and also its index into the
 * fades kept in game.carriedOver. Hints that show controls share one HintPictures, made only if
 * some hint needs it, whose layouts are redone when the device, the pad's kind or the bindings
 * change. That check runs before the drawing, so a frame never shows controls laid out for the
 * former device.
 */
#include "game/ui/Popups.h"

#include "engine/Color.h"
#include "engine/InputDevice.h"
#include "engine/Screen2D.h"
#include "engine/TextureFactory.h"
#include "game/messages/Say.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/UiKit.h"
#include "gamedata/BaseTextures.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <filesystem>

namespace {
// Fractions of the screen's height: the hint's middle and its largest size.
constexpr float kHintCentreY = 0.32f, kHintMaxHeight = 0.44f;
} // namespace

// The name is pasted into a path under the hints folder, so both kinds of slash are refused, and
// the colon too, which could name a drive. "jump" passes; "..", "a/b" and "c:jump" do not.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

Popups::Popups(const LevelFolder& level) {
    const std::string path = level.File("popup.zqi");
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    platform::IniFile ini(path);
    LogIfDamaged(path, ini);
    for (int k = 1; k <= kPopupSlots; ++k) {
        const std::string section = std::to_string(k);
        // Sections may have gaps: a missing number leaves its slot inactive and the search goes on
        // to the next.
        if (!ini.HasSection(section.c_str())) continue;
        Slot& s = slots_[k];
        s.active = true;
        s.left = ini.ReadFloat(section.c_str(), "x_l", 0);
        s.right = ini.ReadFloat(section.c_str(), "x_r", 0);
        s.tex = ini.ReadString(section.c_str(), "tex", "");
        // Counted before the name is checked: a hint with a refused name stays active and goes
        // through its fades, only without an image.
        ++count_;
        if (!IsPlainFileName(s.tex)) {
            LogLine(Say(MessageId::HintNameRefused, {section, s.tex}));
            continue;
        }
        // The level's own set: a name that is also a base picture's key is refused there, not replaced.
        game.levelTextures->SetHalfSize(false);
        s.loaded = game.levelTextures->LoadTexture(
            DataPath("gfx\\tut\\" + s.tex + "_" + game.settings.lang + ".dds"), s.tex, -1, -1,
            gamedata::kKeyAlpha);
        // Set from the display setting rather than from a saved value, since the level's other
        // textures share this set and its switch.
        game.levelTextures->SetHalfSize(game.display.reducedDetail);
        s.texture = engine::TextureLoaded(s.loaded) ? s.loaded : 0;
        // Keyboard and mouse stand in for every device here: one hint with controls for them is
        // enough to make the shared pictures, and later hints reuse them.
        if (!pictures_ &&
            ControlsForHint(s.tex, game.bindings, engine::InputSource::KeyboardMouse).groupCount > 0)
            pictures_ = std::make_unique<HintPictures>();
    }
}

Popups::~Popups() {
    // Goes by loaded, not texture: texture is 0 for a missing image, while the factory's
    // placeholder still has to be released.
    for (const Slot& s : slots_)
        if (s.loaded != 0) game.levelTextures->DeleteTexture(s.loaded);
}

namespace {
// Compares entries place by place and only up to count, so the same bindings in another order
// count as a change, which merely costs a new layout.
bool SameBindings(const BindingTable& a, const BindingTable& b) {
    if (a.count != b.count) return false;
    for (int i = 0; i < a.count; ++i) {
        const Binding &x = a.entries[i], &y = b.entries[i];
        if (x.action != y.action || x.control != y.control || x.code != y.code) return false;
    }
    return true;
}
} // namespace

// Needs pictures_, which Update checks before calling. The first call always lays out because done
// is still false; later calls return early while nothing that matters has changed.
void Popups::FollowControls() {
    const engine::InputSource device =
        game.input ? game.input->LastInputSource() : engine::InputSource::KeyboardMouse;
    const engine::PadKind kind = game.input ? game.input->GetPadKind() : engine::PadKind::None;
    LaidFor& was = laidFor_;
    // The pad's kind matters only while the pad is what the player uses.
    if (was.done && was.device == device && (device != engine::InputSource::Pad || was.kind == kind) &&
        SameBindings(was.bindings, game.bindings))
        return;
    was = {true, device, kind, game.bindings};
    for (Slot& s : slots_)
        if (s.active) pictures_->Lay(ControlsForHint(s.tex, game.bindings, device), kind, s.controls);
}

const char* Popups::ControlsShown(int slot) const {
    if (!pictures_ || slot < 1 || slot > kPopupSlots || slots_[slot].controls.count == 0) return "";
    if (laidFor_.device != engine::InputSource::Pad) return "keys";
    return laidFor_.kind == engine::PadKind::PlayStation ? "playstation" : "xbox";
}

void Popups::Update(float playerX) {
    if (count_ == 0) return;
    if (pictures_) FollowControls();
    // Both bounds are exclusive: with x_l = 10 and x_r = 20 a soldier at exactly 10 is outside. A
    // section without bounds reads 0 and 0 and so never shows.
    for (int k = 1; k <= kPopupSlots; ++k)
        if (slots_[k].active) Draw(k, slots_[k].left < playerX && playerX < slots_[k].right ? 1 : -1);
}

void Popups::Draw(int slot, int direction) {
    PopupFade& f = game.carriedOver.popupFades[slot];
    // Fading in starts only from the hidden state. A soldier who returns during the fade-out sees
    // it carry on until alpha drops below 0, and only then does the hint appear anew, with its
    // sound.
    if (direction == 1 && f.state == PopupFade::kHidden) f.state = PopupFade::kFadingIn;
    if (direction == -1 && f.alpha != 0) f.state = PopupFade::kFadingOut;
    if (f.state == PopupFade::kHidden) return;
    if (f.state == PopupFade::kFadingIn && f.alpha == 0) game.sound->Play("popup");
    game.screen2D->SetAlphaMode(engine::AlphaMode::Blend);
    game.screen2D->Begin();
    const float W = static_cast<float>(game.display.screenWidth);
    const float H = static_cast<float>(game.display.screenHeight);
    // Above the soldiers' line, where the targets and bots it talks about stand, and below the top panels.
    // It keeps to the right edge at the layout's scale, whatever the screen's shape.
    const float unit = 1 / game.display.layoutScale;
    // Alpha scales the size as well, which makes the zoom. At 1024 lines and a layout scale of 1
    // the full size is min(460, 450.56) = 450.56 pixels.
    const float size = std::min(460 * unit, kHintMaxHeight * H) * f.alpha;
    // Drawn with the opacity the frame began with; the step below shows on the next frame.
    const float cx = W - 1280 / 4.5f * unit, cy = kHintCentreY * H;
    if (slots_[slot].texture != 0)
        DrawImage(slots_[slot].texture, engine::RGBA(1, 1, 1, f.alpha), cx, cy, size, size);
    if (pictures_) pictures_->Draw(slots_[slot].controls, cx, cy, size, f.alpha);
    // A full fade in takes about 100 ms of game time and a fade out about 200 ms. With steps of 16
    // ms alpha rises by 0.16, passes 1 on the seventh step and is clamped below.
    if (f.state == PopupFade::kFadingIn && f.alpha < 1) f.alpha += 0.01f * game.stepMs;
    if (f.state == PopupFade::kFadingOut && f.alpha > 0) f.alpha -= 0.005f * game.stepMs;
    if (f.alpha > 1) {
        f.alpha = 1;
        f.state = PopupFade::kShown;
    }
    if (f.alpha < 0) {
        f.alpha = 0;
        f.state = PopupFade::kHidden;
    }
    game.screen2D->End();
}
