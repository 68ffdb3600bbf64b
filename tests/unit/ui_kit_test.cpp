/*
 * Builds image buttons from registered textures and draws them with the mouse put at chosen
 * points, checking the texture lookup and the hover answer that the draw call returns.
 */
#include "NullGame.h"
#include "engine/InputDevice.h"
#include "engine/Screen2D.h"
#include "engine/TextureFactory.h"
#include "game/ui/UiKit.h"

#include <gtest/gtest.h>

namespace {

TEST(UiKitTest, ButtonsResolveTheirImagesOnceAndReportHover) {
    NullGame engine;
    // Missing files still register their keys (as placeholders), so the keys resolve.
    const int on = game.textures->LoadTexture("", "Button_On");
    const int off = game.textures->LoadTexture("", "button_off");
    // Texture keys are found whatever their case. The last four numbers are left, top, right and
    // bottom: x = 99 is on the button and x = 100 is not.
    const ImageButton button = MakeButton("button_on", "BUTTON_OFF", 10, 10, 100, 40);
    EXPECT_EQ(button.hoverTexture, on);
    EXPECT_EQ(button.normalTexture, off);
    EXPECT_EQ(MakeButton("nothing", "button_off", 0, 0, 1, 1).hoverTexture, 0);
    const struct {
        int x, y;
        bool over;
    } cases[] = {{10, 10, true}, {99, 39, true}, {100, 20, false}, {50, 40, false}};
    for (const auto& k : cases) {
        game.input->InjectMouseAt(k.x, k.y);
        game.screen2D->Begin();
        EXPECT_EQ(DrawImageButton(button, 0xFFFFFFFFu), k.over) << k.x << "," << k.y;
        game.screen2D->End();
    }
}

} // namespace
