// Screens whose content has not been built yet present an empty frame, so the window stays alive and
// the state machine can be driven (by scripts and tests) through every state.
#include "engine/Engine.h"
#include "game/ui/Screens.h"
#include "game/GameState.h"

namespace {
void EmptyFrame() {
    Engine->Clear();
    Engine->RenderToScreen();
}
} // namespace

void IntroScreen() {
    EmptyFrame();
}
void MainMenuScreen() {
    EmptyFrame();
}
void PauseMenuScreen() {
    EmptyFrame();
}
void ProfilesScreen() {
    EmptyFrame();
}
void CharacterScreen() {
    EmptyFrame();
}
void CreditsScreen() {
    EmptyFrame();
}
void BriefingScreen(int) {
    EmptyFrame();
}
void LevelSelectScreen() {
    EmptyFrame();
}
void GameOverScreen() {
    EmptyFrame();
}
void GameEndScreen() {
    EmptyFrame();
}
