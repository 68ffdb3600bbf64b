#include "game/shell/Display.h"

ScreenRatio ChooseScreenRatio(int width, int height) {
    ScreenRatio out{40.0f, nullptr};
    if (height <= 0) return out;
    const long double r = static_cast<long double>(width) / height;
    if (r > 1.24L && r < 1.26L) out = {40.0f, "screen ratio 5/4"};
    if (r > 1.32L && r < 1.34L) out = {37.84f, "screen ratio 4/3"};
    if (r > 1.59L && r < 1.61L) out = {31.77f, "screen ratio 16/10"};
    return out;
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
