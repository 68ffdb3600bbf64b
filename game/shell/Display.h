#pragma once
// Rules that derive the display set-up from the screen and the detail setting.
#include <cstdint>

// The field of view for the screen (the same height of the level at every shape: a wider screen shows
// more of it sideways), and the log line naming the screen's shape (nullptr: a shape without a name).
struct ScreenRatio {
    float fov;
    const char* logLine;
};
ScreenRatio ChooseScreenRatio(int width, int height);

// Reference pixels (1280 x 1024) per screen pixel when the reference screen is laid on a width x height
// one as large as it fits, at one scale across and down.
float LayoutScaleFor(int width, int height);

struct DetailPreset {
    bool known; // false: gfx_detail outside 1..3 changes nothing
    int postProcessing;
    int objectDetail;
    bool reducedDetail;
};
DetailPreset DetailPresetFor(int gfxDetail);
