/*
 * Small numeric helpers: Sin and Cos take degrees, ATan2 returns radians, and the integer
 * conversions limit their input before narrowing it.
 */
#include "engine/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
} // namespace

float Sin(float degrees) {
    return std::sin(degrees * kDegToRad);
}
float Cos(float degrees) {
    return std::cos(degrees * kDegToRad);
}
float ATan2(float y, float x) {
    return std::atan2(y, x);
}
float RadToDeg(float radians) {
    return radians / kDegToRad;
}
float DegToRad(float degrees) {
    return degrees * kDegToRad;
}
float Distance2D(float x1, float y1, float x2, float y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

float SinOfRadians(double radians) {
    constexpr double kTurn = 6.283185307179586;
    // Whole turns must fit a long long; a clock that large (or not a number) has no phase worth keeping.
    if (!(std::fabs(radians) < 1e15)) radians = std::isfinite(radians) ? std::fmod(radians, kTurn) : 0;
    // Whole turns come off in double, because a large float would have lost the phase: 1000
    // radians hold 159 turns, leaving about 0.974.
    radians -= kTurn * static_cast<double>(static_cast<long long>(radians / kTurn));
    return Sin(RadToDeg(static_cast<float>(radians)));
}

int ClampToInt(double v, int lo, int hi) {
    // Testing before the cast matters, as converting an out-of-range double to int is undefined.
    // Not-a-number fails this test and gives lo; 2.9 within 0..10 is cut to 2.
    if (!(v > lo)) return lo;
    if (!(v < hi)) return hi;
    return static_cast<int>(v);
}

bool FiniteWithin(double v, double lo, double hi) {
    // An infinite value is refused even when a bound is infinite.
    return std::isfinite(v) && v >= lo && v <= hi;
}

int SaturateToInt(long long v) {
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace engine
