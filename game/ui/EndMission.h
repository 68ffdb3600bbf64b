#pragma once
// The won mission's overlay: the title fades in and grows while the screen darkens and the run's medals come
// up (RunSummary), then the level is left. Runs on real time, so bullet time does not stretch it.
void DrawEndMission();
