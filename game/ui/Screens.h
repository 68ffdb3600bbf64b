#pragma once
// The front-end screens, one call per frame in their game states.

void IntroScreen();
void MainMenuScreen();
void PauseMenuScreen();
void ProfilesScreen();
void CharacterScreen();
void CreditsScreen();
void BriefingScreen(int level);
void LevelSelectScreen();
void GameOverScreen();
void GameEndScreen();
