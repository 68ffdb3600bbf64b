#pragma once
// The bar at the foot of the screen while a replay is watched: what is shown, how far in, and buttons for
// pause, the three speeds and leaving. The offer to watch a mission just won shares its look.
#include "game/replay/WatchControls.h"

struct WatchButton {
    WatchCommand command = WatchCommand::None;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct WatchBarLayout {
    float top = 0, bottom = 0; // the bar's band
    float margin = 0, fontPx = 0;
    WatchButton buttons[5]; // pause, 1x, 2x, 4x, leave
};

// Texts and font for the bar and the offer at this screen's size.
void PrepareWatchTexts();
WatchBarLayout LayoutWatchBar(float screenW, float screenH, float layoutScale);
// The command of the button at that point; None off the buttons.
WatchCommand WatchButtonAt(const WatchBarLayout& layout, float x, float y);
void DrawWatchBar();
