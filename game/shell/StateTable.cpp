// The table of game states: each row names a state (for the trace and the log) and says what the frame
// loop does in it. A new state is its enum value and one row here.
#include "game/GameState.h"
#include "game/shell/Game.h"

const Game::StateEntry Game::kStates[] = {
    {StateIntro, "StateIntro", Shows<&Game::intro_>, nullptr},
    {StateMainMenu, "StateMainMenu", Shows<&Game::mainMenu_>, nullptr},
    {StateStartMission, "StateStartMission", nullptr, &Game::StartMission},
    {StatePlaying, "StatePlaying", nullptr, nullptr},
    {StateProfiles, "StateProfiles", Shows<&Game::profiles_>, nullptr},
    {StateLeaveLevel, "StateLeaveLevel", nullptr, &Game::EndLevelForMenu},
    {StatePauseMenu, "StatePauseMenu", Shows<&Game::pauseMenu_>, nullptr},
    {StateMissionComplete, "StateMissionComplete", nullptr, &Game::CompleteMission},
    {StateCredits, "StateCredits", Shows<&Game::credits_>, nullptr},
    {StateCharacter, "StateCharacter", Shows<&Game::character_>, nullptr},
    {StateMissionBriefing, "StateMissionBriefing", Shows<&Game::briefing_>, nullptr},
    {StateLevelSelect, "StateLevelSelect", Shows<&Game::levelSelect_>, nullptr},
    {StateStartFreeLevel, "StateStartFreeLevel", nullptr, &Game::StartFreeLevel},
    {StateRestartFreeLevel, "StateRestartFreeLevel", nullptr, &Game::RestartFreeLevel},
    {StateMissionFailed, "StateMissionFailed", nullptr, &Game::FailMission},
    {StateGameOver, "StateGameOver", Shows<&Game::gameOver_>, nullptr},
    {StateGameEnd, "StateGameEnd", Shows<&Game::gameEnd_>, nullptr},
    {StateControls, "StateControls", Shows<&Game::controls_>, nullptr},
    {StateWatchReplay, "StateWatchReplay", nullptr, &Game::StartWatching},
    {StateQuit, "StateQuit", nullptr, &Game::Quit},
};

std::span<const Game::StateEntry> Game::States() {
    return kStates;
}

const char* GameStateName(int32_t state) {
    for (const Game::StateEntry& entry : Game::States())
        if (entry.state == state) return entry.name;
    return "unknown";
}
