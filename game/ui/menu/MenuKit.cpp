#include "game/ui/menu/MenuKit.h"

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/InputDevice.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/sound/SoundSystem.h"

#include <algorithm>
#include <cmath>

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
    game.menu->prevHovered = game.menu->hovered;
    ReadMenuPointer();
    game.menu->hovered = kNoItem;
    game.engine->Clear();
    game.screen2D->Begin();
    game.screen2D->SetAlphaMode(engine::AlphaMode::Blend);
}

bool MenuButton(const ButtonImages& images, int32_t item, float cx, float cy, float w, float h) {
    const ImageButton button{images.hover,
                             images.normal,
                             static_cast<int>(std::lround(cx - w / 2)),
                             static_cast<int>(std::lround(cy - h / 2)),
                             static_cast<int>(std::lround(cx + w / 2)),
                             static_cast<int>(std::lround(cy + h / 2))};
    const bool over = DrawImageButton(button, engine::RGBA(1, 1, 1, 1));
    if (over) game.menu->hovered = item;
    return over;
}

bool MenuButtonSquare(const ButtonImages& images, int32_t item, float cx, float cy, float size) {
    return MenuButton(images, item, cx, cy, size, size);
}

int32_t TakeMenuClick(ClickRule rule) {
    return TakeClick(rule, game.mouse.button1, game.menu->hovered, game.mouse.clickLatch);
}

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

void PresentFrame() {
    game.screen2D->End();
    game.engine->RenderToScreen();
}

bool TakeClickAnywhere() {
    ReadMenuPointer();
    constexpr int32_t kAnywhere = 0;
    return TakeClick(ClickRule::LatchEveryPress, game.mouse.button1, kAnywhere, game.mouse.clickLatch) ==
           kAnywhere;
}

void FinishMenuFrame(bool hoverSound) {
    if (hoverSound && HoverSoundDue(game.menu->hovered, game.menu->prevHovered))
        game.sound->Play("menu_ontop");
    const MenuLayout l = CurrentLayout();
    const float size = static_cast<float>(l.iw / 17);
    // The arrow rocks gently, so a still menu still looks alive.
    DrawImageRotated(game.menu->images.cursor, engine::RGBA(1, 1, 1, 0.9f), static_cast<float>(game.mouse.x),
                     static_cast<float>(game.mouse.y), static_cast<float>(10 * std::sin(l.tick * 0.001)),
                     size, size);
    PresentFrame();
}
