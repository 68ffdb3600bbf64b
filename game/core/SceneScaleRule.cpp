#include "game/core/SceneScaleRule.h"

#include <algorithm>
#include <cmath>

void SceneScaleRule::LevelStarted() {
    count_ = next_ = 0;
    skip_ = kLevelStartFrames;
    levelMs_ = 0;
}

float SceneScaleRule::Median() {
    std::copy(window_.begin(), window_.end(), sorted_.begin());
    const auto middle = sorted_.begin() + kWindow / 2;
    std::nth_element(sorted_.begin(), middle, sorted_.end());
    return *middle;
}

void SceneScaleRule::Change(int step) {
    const bool up = step < step_;
    // Up and straight down again: the next try waits twice as long.
    if (!up && lastWentUp_) holdUpMs_ = std::min(holdUpMs_ * 2, kMaxHoldUpMs);
    lastWentUp_ = up;
    step_ = step;
    sinceChangeMs_ = 0;
    count_ = next_ = 0; // judge the new scale on its own frames
}

float SceneScaleRule::Feed(float ms) {
    if (skip_ > 0) {
        --skip_;
        return Scale();
    }
    if (!(ms >= 0) || ms > kHitchMs) return Scale();
    levelMs_ += ms;
    sinceChangeMs_ += ms;
    window_[static_cast<std::size_t>(next_)] = ms;
    next_ = (next_ + 1) % kWindow;
    count_ = std::min(count_ + 1, kWindow);
    if (count_ < kWindow) return Scale();
    const float median = Median();
    const float scale = Scale();
    // The world's cost goes with its pixels, the square of the scale; the rest of the frame does not
    // shrink, so the likely time at a smaller step errs high and a second step may follow.
    const auto likely = [&](int step) {
        const float s = kSteps[static_cast<std::size_t>(step)] / scale;
        return median * s * s;
    };
    const int last = static_cast<int>(kSteps.size()) - 1;
    const bool settling = levelMs_ < kSettleMs;
    if (median > kMedianTargetMs && step_ < last && (settling || sinceChangeMs_ >= kHoldDownMs)) {
        int step = step_ + 1;
        while (step < last && likely(step) > kMedianTargetMs)
            ++step;
        Change(step);
    } else if (step_ > 0 && !settling && sinceChangeMs_ >= holdUpMs_ &&
               likely(step_ - 1) < kUpMargin * kMedianTargetMs) {
        Change(step_ - 1);
    }
    return Scale();
}
