#pragma once
// The player's best run of a level walks beside him as a see-through soldier: it only shows where that
// run's soldier stood at the same moment of play, and takes no part in the play.

// At a played level's start: the best run of this profile and level, when the ghost setting is on and one
// can be read; its body is made with the level's.
void LoadGhost();
// The ghost setting switched, and kept in the settings file for the next start.
void SwitchGhost(bool on);
// Moves the ghost to the moment the level's play has reached (once per played frame).
void MoveGhost();
// In the level's dynamic layer, before the player's own soldier.
void DrawGhost();
