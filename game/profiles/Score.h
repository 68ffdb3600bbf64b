#pragma once
// The score's one ceiling: hits add to it without ever wrapping round, and a file may not hold more.
#include <algorithm>
#include <cstdint>

constexpr int32_t kMaxScore = 999'999'999;

// score + points, kept within 0..kMaxScore (computed wide, so no sum can overflow on the way).
constexpr int32_t AddScore(int32_t score, int32_t points) {
    return static_cast<int32_t>(
        std::clamp(static_cast<int64_t>(score) + points, int64_t{0}, static_cast<int64_t>(kMaxScore)));
}
