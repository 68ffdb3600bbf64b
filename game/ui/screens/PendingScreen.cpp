/*
 * Clears and presents each frame, drawing nothing and changing no state.
 */
#include "game/ui/screens/PendingScreen.h"

#include "engine/Engine.h"
#include "game/GameState.h"

void PendingScreen::Frame() {
    game.engine->Clear();
    game.engine->RenderToScreen();
}
