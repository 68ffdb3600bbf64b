/*
 * Works out the field of view, layout scale and detail values from plain numbers, without touching
 * shared state or the engine.
 */
#include "game/shell/Display.h"

#include <algorithm>

namespace {
// The vertical field of view of every shape: what the 5:4 screen always showed.
constexpr float kFieldOfView = 40.0f;
constexpr float kReferenceWidth = 1280, kReferenceHeight = 1024;
} // namespace

ScreenRatio ChooseScreenRatio(int width, int height) {
    struct Named {
        float low, high;
        const char* line;
    };
    static constexpr Named kShapes[] = {{1.24f, 1.26f, "screen ratio 5/4"},
                                        {1.32f, 1.34f, "screen ratio 4/3"},
                                        {1.59f, 1.61f, "screen ratio 16/10"},
                                        {1.76f, 1.79f, "screen ratio 16/9"},
                                        {2.32f, 2.40f, "screen ratio 21/9"}};
    ScreenRatio out{kFieldOfView, nullptr};
    if (height <= 0) return out;
    const float r = static_cast<float>(width) / static_cast<float>(height);
    // The bounds are exclusive and the ranges do not overlap, so one shape at most matches: 1920 x
    // 1080 gives 1.778, the 16/9 line.
    for (const Named& shape : kShapes)
        if (r > shape.low && r < shape.high) out.logLine = shape.line;
    return out;
}

float LayoutScaleFor(int width, int height) {
    if (width <= 0 || height <= 0) return 1;
    // The larger ratio lets both sides fit: 1920 x 1080 gives max(0.667, 0.948) = 0.948, so the
    // screen spans about 1820 x 1024 reference pixels.
    return std::max(kReferenceWidth / static_cast<float>(width),
                    kReferenceHeight / static_cast<float>(height));
}

DetailPreset DetailPresetFor(int gfxDetail) {
    switch (gfxDetail) {
    case 3:
        return {true, 1, 4, false};
    case 2:
        return {true, 1, 3, true};
    case 1:
        return {true, 0, 2, true};
    default:
        return {false, 0, 0, false};
    }
}
