#pragma once
// At the end of a won mission: a button to watch the run just played (also Enter, or the pad's Y).

// Draws the offer over the end-of-mission picture and takes it when asked: the mission then ends at once
// and its run is watched before the game goes on.
void OfferWatchAtMissionEnd();
// Where the offer's button lies on a screen of that size.
struct ScreenRect;
ScreenRect WatchOfferRect(float screenW, float screenH, float layoutScale);
