/*
 * Runs the frame the menu screens share, from reading the pointer to presenting. BeginMenuFrame
 * clears the hovered item and the focus targets and opens the 2-D batch; the buttons drawn next
 * set the hovered item and, unless their role is None, register as targets. TakeMenuAction reads
 * both, so it must follow the buttons, and FinishMenuFrame closes the frame. The full-screen
 * sequences pair BeginBlackFrame with PresentFrame instead. The state between these steps lives in
 * game.menu and game.mouse.
 */
#include "game/ui/menu/MenuKit.h"

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/InputDevice.h"
#include "engine/Screen2D.h"
#include "engine/Text2D.h"
#include "game/GameState.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/menu/MenuFocus.h"

#include <algorithm>
#include <cmath>

// The ids stay in game.menu->images, where the drawing code reads them each frame instead of
// looking the names up again.
void ResolveMenuImages() {
    MenuImages& images = game.menu->images;
    images.cursor = ImageId("CursorArrowTex");
    images.backdrop = ImageId("TestTest");
    images.radialDots = ImageId("RadialDotTex");
    images.select = ImageId("MenuSelect");
    images.ok = FindButtonImages("BtnOK");
    images.del = FindButtonImages("BtnDel");
    images.left = FindButtonImages("BtnLeft");
    images.right = FindButtonImages("BtnRight");
    images.slot = FindButtonImages("MenuBtn");
}

MenuLayout CurrentLayout() {
    const DisplayMetrics& d = game.display;
    const float screenW = static_cast<float>(d.screenWidth), screenH = static_cast<float>(d.screenHeight);
    // A 1920 x 1080 screen at a layoutScale of 1024 / 1080 gives an area of 1350 x 1080 with left
    // at 285. The min keeps rounding from making the area a pixel larger than the screen.
    const int iw = std::min(d.screenWidth, static_cast<int>(std::lround(1280 / d.layoutScale)));
    const int ih = std::min(d.screenHeight, static_cast<int>(std::lround(1024 / d.layoutScale)));
    // Whole pixels, so a layout that is the screen on a 5:4 one stays pixel for pixel where it was.
    const float left = static_cast<float>((d.screenWidth - iw) / 2),
                top = static_cast<float>((d.screenHeight - ih) / 2);
    return {static_cast<float>(iw), static_cast<float>(ih), iw, ih, left, top, screenW, screenH,
            d.layoutScale,          game.engine->GetTick()};
}

void ReadMenuPointer() {
    MouseState& m = game.mouse;
    int x = 0, y = 0;
    game.input->GetMouseState(x, y, m.button1, m.button2, m.button3);
    m.x = x;
    m.y = y;
}

void BeginMenuFrame() {
    // Saved before it is cleared below, because FinishMenuFrame compares the two for the hover
    // sound.
    game.menu->prevHovered = game.menu->hovered;
    // Copied before ReadMenuPointer overwrites button1, so a button held over several frames
    // counts as pressed only in the first.
    const bool wasDown = game.mouse.button1;
    // Motion since the last frame, not a changed position: the pointer put at the middle for a pause menu
    // has not been moved by the player.
    int dx = 0, dy = 0, wheel = 0;
    bool b1 = false, b2 = false, b3 = false;
    game.input->GetMouseStateEx(dx, dy, b1, b2, b3, wheel);
    ReadMenuPointer();
    // Needed every frame, even with a still pointer: it also empties the target list and resets
    // movedByKeys, so it must come before the first button is drawn.
    NotePointerActivity(dx != 0 || dy != 0, game.mouse.button1 && !wasDown);
    game.menu->hovered = kNoItem;
    game.engine->Clear();
    game.screen2D->Begin();
    game.screen2D->SetAlphaMode(engine::AlphaMode::Blend);
}

bool MenuButton(const ButtonImages& images, int32_t item, float cx, float cy, float w, float h,
                FocusRole role) {
    // Each edge is rounded by itself instead of adding a rounded width, so two buttons that share
    // a computed edge meet without a gap. With cx 100.4 and w 51 the edges are 75 and 126.
    const ImageButton button{images.hover,
                             images.normal,
                             static_cast<int>(std::lround(cx - w / 2)),
                             static_cast<int>(std::lround(cy - h / 2)),
                             static_cast<int>(std::lround(cx + w / 2)),
                             static_cast<int>(std::lround(cy + h / 2))};
    const ButtonLook look = !MenuKeysInUse()            ? ButtonLook::UnderPointer
                            : FocusedMenuItem() == item ? ButtonLook::Lit
                                                        : ButtonLook::Unlit;
    const bool over = DrawImageButton(button, engine::RGBA(1, 1, 1, 1), look);
    // Each button under the pointer overwrites hovered, so where two overlap the one drawn last
    // wins.
    if (over) game.menu->hovered = item;
    if (role != FocusRole::None) AddFocusTarget({item, cx, cy, w, h, role});
    return over;
}

void DrawCentredText(const std::string& text, const std::string& font, float fontPx, float cx, float cy,
                     uint32_t colour) {
    const float width = game.text2D->MeasureText(text, font).width;
    game.text2D->DrawText(text, cx - width / 2, cy - fontPx * 0.62f, colour, font);
}

void DrawTextBox(const ScreenRect& r, const std::string& text, const std::string& font, float fontPx,
                 bool lit) {
    const uint32_t edge = engine::RGBA(0.95f, 0.75f, 0.15f, 1);
    const uint32_t face = lit ? edge : engine::RGBA(0.1f, 0.12f, 0.18f, 0.9f);
    engine::Screen2D& s = *game.screen2D;
    // The gold box goes first and is 2 pixels larger on each side; the face then covers all but
    // that rim. The unlit face has an opacity of 0.9, so under alpha blending a little gold shows
    // through.
    s.DrawFilledBoxGradient(r.x1 - 2, r.y1 - 2, r.x2 + 2, r.y2 + 2, edge, edge, edge, edge);
    s.DrawFilledBoxGradient(r.x1, r.y1, r.x2, r.y2, face, face, face, face);
    game.text2D->BeginText();
    DrawCentredText(text, font, fontPx, (r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2,
                    lit ? engine::RGBA(0.08f, 0.08f, 0.1f, 1) : engine::RGBA(1, 1, 1, 1));
    game.text2D->EndText();
}

bool MenuTextButton(const std::string& text, const std::string& font, float fontPx, int32_t item, float cx,
                    float cy, float w, float h) {
    const ScreenRect r{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
    const float mx = static_cast<float>(game.mouse.x), my = static_cast<float>(game.mouse.y);
    // The right and bottom edges are left out, so a pointer on the border of two adjoining boxes
    // is over one of them only.
    const bool over = mx >= r.x1 && mx < r.x2 && my >= r.y1 && my < r.y2;
    // With keys in use the lit look follows the focus, yet over and hovered still follow the
    // pointer, ready for when it takes over again.
    DrawTextBox(r, text, font, fontPx, MenuKeysInUse() ? FocusedMenuItem() == item : over);
    if (over) game.menu->hovered = item;
    AddFocusTarget({item, cx, cy, w, h, FocusRole::Button});
    return over;
}

bool MenuButtonSquare(const ButtonImages& images, int32_t item, float cx, float cy, float size,
                      FocusRole role) {
    return MenuButton(images, item, cx, cy, size, size, role);
}

int32_t TakeMenuAction(ClickRule rule) {
    const int32_t click = TakeClick(rule, game.mouse.button1, game.menu->hovered, game.mouse.clickLatch);
    // Called even when a click already decides, since it also moves the focus to the hovered item
    // and takes commands off the queue. If both give an item, the click wins.
    const int32_t keys = TakeFocusAction();
    return click != kNoItem ? click : keys;
}

void DrawCoverBackdrop() {
    const MenuLayout l = CurrentLayout();
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    const ScreenRect r = CoverRect(game.menu->images.backdrop, l.screenW, l.screenH);
    game.screen2D->DrawTexture(game.menu->images.backdrop, r.x1, r.y1, r.x2, r.y2, white, white, white,
                               white);
}

void DrawStoppedLevel() {
    const MenuLayout l = CurrentLayout();
    // The level as it stopped, darkened so the menu stands out; the menus' backdrop when it was not kept.
    const int frozen = game.engine->KeptFrame();
    // DrawImage takes a centre and a size, where DrawTexture takes corners, hence the halves. The
    // grey leaves 40 percent of the brightness: a channel of 200 shows as 80.
    if (frozen != 0)
        DrawImage(frozen, engine::RGBA(0.4f, 0.4f, 0.4f, 1), l.screenW / 2, l.screenH / 2, l.screenW,
                  l.screenH);
    else
        DrawCoverBackdrop();
}

// Unlike BeginMenuFrame this reads no pointer and leaves the hovered item and focus targets alone;
// TakeClickAnywhere does its own reading.
void BeginBlackFrame(bool glow) {
    game.engine->Clear();
    engine::Screen2D& s = *game.screen2D;
    s.Begin();
    s.SetAlphaMode(engine::AlphaMode::Blend);
    if (glow) s.SetBlendMode(engine::Blend2D::Glow);
    const uint32_t black = engine::RGBA(0, 0, 0, 1);
    const MenuLayout l = CurrentLayout();
    s.DrawFilledBoxGradient(0, 0, l.screenW, l.screenH, black, black, black, black);
}

// Ends the batch that BeginMenuFrame or BeginBlackFrame began, so each of those needs one call to
// this.
void PresentFrame() {
    game.screen2D->End();
    game.engine->RenderToScreen();
}

bool TakeClickAnywhere() {
    ReadMenuPointer();
    if (TakeConfirmOrBack()) return true;
    // The whole screen acts as a single hovered item, so the press rules of TakeClick hold
    // wherever the pointer is.
    constexpr int32_t kAnywhere = 0;
    const bool clicked = TakeClick(ClickRule::LatchEveryPress, game.mouse.button1, kAnywhere,
                                   game.mouse.clickLatch) == kAnywhere;
    if (clicked) NotePointerActivity(false, true); // the next screen shows the pointer
    return clicked;
}

void FinishMenuFrame(bool hoverSound) {
    if (hoverSound &&
        (HoverSoundDue(game.menu->hovered, game.menu->prevHovered) || game.menu->focus.movedByKeys))
        game.sound->Play("menu_ontop");
    DrawMenuFocus();
    // DrawMenuFocus has just hidden the system pointer in this case, so the drawn arrow is left
    // out too.
    if (MenuKeysInUse()) {
        PresentFrame();
        return;
    }
    DrawMenuPointer();
    PresentFrame();
}

void DrawMenuPointer() {
    const MenuLayout l = CurrentLayout();
    // An area 1280 wide gives an arrow of 75 pixels, the division being in integers. The sine
    // below swings its angle between -10 and 10 about every 6.3 seconds.
    const float size = static_cast<float>(l.iw / 17);
    // The arrow rocks gently, so a still menu still looks alive.
    DrawImageRotated(game.menu->images.cursor, engine::RGBA(1, 1, 1, 0.9f), static_cast<float>(game.mouse.x),
                     static_cast<float>(game.mouse.y), static_cast<float>(10 * std::sin(l.tick * 0.001)),
                     size, size);
}
