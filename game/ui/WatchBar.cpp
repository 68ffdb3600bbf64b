/*
 * Lays out and draws the control bar shown while a replay is watched, and tells which button lies
 * under a point. The layout is computed from the screen's size alone, so drawing and hit testing
 * agree as long as both use the same numbers. Captions and the font come from game.replay.texts,
 * so PrepareWatchTexts has to run before the bar is drawn, and again after a change of language or
 * layout scale. The playing state itself is only read here; a button is reported as a command for
 * the caller to carry out.
 */
#include "game/ui/WatchBar.h"

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/Screen2D.h"
#include "engine/Text2D.h"
#include "game/GameState.h"
#include "game/messages/Say.h"
#include "game/ui/menu/MenuKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Reference pixels (of a 1280 x 1024 screen).
constexpr float kBarHeight = 84, kButtonHeight = 52, kGap = 14, kMargin = 24;
// The bar stands on the bullet-time panel at the screen's foot, which stays in sight.
constexpr float kAboveHud = 86;
// Widths and commands are parallel lists from left to right; a button moved in one must move in
// the other.
constexpr float kButtonWidths[5] = {170, 84, 84, 84, 150};
constexpr WatchCommand kButtonCommands[5] = {WatchCommand::TogglePause, WatchCommand::Speed1,
                                             WatchCommand::Speed2, WatchCommand::Speed4, WatchCommand::Leave};

// Pause and speed are judged separately, so while a run is paused at double speed both the pause
// button and "2×" are lit. Leave never lights up.
bool Lit(const WatchButton& b, const WatchState& w) {
    switch (b.command) {
    case WatchCommand::Speed1:
        return w.speed == 1;
    case WatchCommand::Speed2:
        return w.speed == 2;
    case WatchCommand::Speed4:
        return w.speed == 4;
    case WatchCommand::TogglePause:
        return w.paused;
    default:
        return false;
    }
}

// Returns a reference, which is why the speed captions are static: they must outlive the call, as
// the texts in the game state do.
const std::string& Caption(const WatchButton& b, const WatchState& w) {
    static const std::string kSpeeds[3] = {"1×", "2×", "4×"};
    const WatchTexts& t = game.replay.texts;
    switch (b.command) {
    case WatchCommand::TogglePause:
        return w.paused || w.ended ? t.play : t.pause;
    case WatchCommand::Speed1:
        return kSpeeds[0];
    case WatchCommand::Speed2:
        return kSpeeds[1];
    case WatchCommand::Speed4:
        return kSpeeds[2];
    default:
        return t.leave;
    }
}

// m:ss of a played time in milliseconds.
void FormatTime(float ms, char* out, size_t size) {
    // Part seconds are dropped, so 59,999 ms reads 0:59, and a negative time reads 0:00.
    FormatMinutesSeconds(static_cast<int>(std::max(ms, 0.0f) / 1000), out, size);
}

// At least 12 pixels high on the smallest screens.
int WatchFontPoints(float layoutScale) {
    // A scale of 1 gives 20 points; a scale of 2.5 gives 8, raised to 10, and a scale of 0.5 gives
    // 40, held to 26.
    return std::clamp(static_cast<int>(std::lround(20 / layoutScale)), 10, 26);
}

} // namespace

// The words are fetched on every call, but the font is made only when its size differs from the
// last one. The texts are therefore set before the early return, or a new language at the same
// size would not show.
void PrepareWatchTexts() {
    WatchTexts& t = game.replay.texts;
    t.title = Say(MessageId::WatchTitle);
    t.pause = Say(MessageId::WatchPause);
    t.play = Say(MessageId::WatchPlay);
    t.leave = Say(MessageId::WatchLeave);
    t.over = Say(MessageId::WatchOver);
    t.offer = Say(MessageId::WatchReplay);
    t.ghostOn = Say(MessageId::GhostOn);
    t.ghostOff = Say(MessageId::GhostOff);
    const int points = WatchFontPoints(game.display.layoutScale);
    if (points == t.fontPoints) return;
    t.fontPoints = points;
    // Points to pixels at 96 dots per inch: 20 points are about 26.7 pixels. LayoutWatchBar uses
    // the same conversion.
    t.fontPx = static_cast<float>(points) * 96 / 72;
    t.font = "f_watch" + std::to_string(points);
    game.text2D->CreateFont(t.font, points, true, false);
}

WatchBarLayout LayoutWatchBar(float screenW, float screenH, float layoutScale) {
    WatchBarLayout l;
    const float s = layoutScale;
    // On 1280 x 1024 at scale 1 the bar spans y = 854 to 938, and the buttons, centred in it, 870
    // to 922.
    l.bottom = screenH - kAboveHud / s;
    l.top = l.bottom - kBarHeight / s;
    l.margin = kMargin / s;
    l.fontPx = static_cast<float>(WatchFontPoints(s)) * 96 / 72;
    float x = screenW - l.margin;
    // Placed from the right edge inwards, so the widths decide where the row begins. On a
    // 1280-pixel screen at scale 1 the last button takes 1106 to 1256, the one before it 1008 to
    // 1092, and the first starts at 628.
    for (int i = 4; i >= 0; --i) {
        WatchButton& b = l.buttons[i];
        b.command = kButtonCommands[i];
        b.x2 = x;
        b.x1 = x - kButtonWidths[i] / s;
        b.y1 = (l.top + l.bottom) / 2 - kButtonHeight / s / 2;
        b.y2 = b.y1 + kButtonHeight / s;
        x = b.x1 - kGap / s;
    }
    return l;
}

// The left and top edges belong to a button, the right and bottom ones do not. A point in a gap or
// outside the row gives None.
WatchCommand WatchButtonAt(const WatchBarLayout& layout, float x, float y) {
    for (const WatchButton& b : layout.buttons)
        if (x >= b.x1 && x < b.x2 && y >= b.y1 && y < b.y2) return b.command;
    return WatchCommand::None;
}

void DrawWatchBar() {
    const WatchState& w = game.replay.watch;
    const float W = static_cast<float>(game.display.screenWidth),
                H = static_cast<float>(game.display.screenHeight);
    const WatchBarLayout l = LayoutWatchBar(W, H, game.display.layoutScale);
    engine::Screen2D& s = *game.screen2D;
    s.Begin();
    s.SetAlphaMode(engine::AlphaMode::Blend);
    const uint32_t band = engine::RGBA(0.02f, 0.03f, 0.06f, 0.9f);
    s.DrawFilledBoxGradient(0, l.top, W, l.bottom, band, band, band, band);
    const float mx = static_cast<float>(game.mouse.x), my = static_cast<float>(game.mouse.y);
    for (const WatchButton& b : l.buttons) {
        // Comparing commands is enough to find the hovered button because each command appears
        // once in the row. When a button is both lit and hovered, the lit colour wins.
        const bool lit = Lit(b, w), hover = WatchButtonAt(l, mx, my) == b.command;
        const uint32_t face = lit     ? engine::RGBA(0.95f, 0.75f, 0.15f, 0.95f)
                              : hover ? engine::RGBA(0.35f, 0.4f, 0.5f, 0.95f)
                                      : engine::RGBA(0.18f, 0.2f, 0.26f, 0.95f);
        s.DrawFilledBoxGradient(b.x1, b.y1, b.x2, b.y2, face, face, face, face);
    }
    s.End();
    game.text2D->BeginText();
    const uint32_t white = engine::RGBA(1, 1, 1, 1), dark = engine::RGBA(0.08f, 0.08f, 0.1f, 1);
    for (const WatchButton& b : l.buttons)
        DrawCentredText(Caption(b, w), game.replay.texts.font, l.fontPx, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2,
                        Lit(b, w) ? dark : white);
    // The title, then how far the run has come of its whole length.
    const float cy = (l.top + l.bottom) / 2;
    const std::string& font = game.replay.texts.font;
    game.text2D->DrawText(w.ended ? game.replay.texts.over : game.replay.texts.title, l.margin,
                          cy - l.fontPx * 1.15f, engine::RGBA(1, 0.85f, 0.3f, 1), font);
    char now[16], whole[16], line[40];
    FormatTime(w.playedMs, now, sizeof now);
    FormatTime(w.wholeMs, whole, sizeof whole);
    // Two times of at most 15 characters and the separator need 34 bytes with the ending zero, so
    // the line always fits.
    std::snprintf(line, sizeof line, "%s / %s", now, whole);
    game.text2D->DrawText(line, l.margin, cy + l.fontPx * 0.05f, white, font);
    game.text2D->EndText();
    // The pointer shows while the mouse is in use; it would hide the play otherwise.
    if (game.engine->GetTick() < w.pointerShownUntil) {
        // A pass of its own after the text, so that the pointer lies over the captions too and not
        // just over the button faces.
        s.Begin();
        s.SetAlphaMode(engine::AlphaMode::Blend);
        DrawMenuPointer();
        s.End();
    }
}
