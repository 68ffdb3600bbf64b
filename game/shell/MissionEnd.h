#pragma once
// The level is won (defined with the level's frame, shell/LevelFrame.cpp): the mission is over, the run's
// medals are awarded and the end music starts.
void EndMission();
