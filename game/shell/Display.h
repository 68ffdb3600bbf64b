#pragma once
// Rules that derive the display set-up from the screen and the detail setting.
#include <cstdint>

// Field of view for the screen's aspect ratio, and the log line it asks for (nullptr: none).
struct ScreenRatio {
    float fov;
    const char* logLine;
};
ScreenRatio ChooseScreenRatio(int width, int height);

struct DetailPreset {
    bool known; // false: gfx_detail outside 1..3 changes nothing
    int postProcessing;
    int objectDetail;
    bool reducedDetail;
};
DetailPreset DetailPresetFor(int gfxDetail);
