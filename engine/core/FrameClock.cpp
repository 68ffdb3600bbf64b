#include "engine/core/FrameClock.h"

#include <algorithm>

namespace engine {

FrameClock::FrameClock() {
    Reset();
}

void FrameClock::Reset() {
    start_ = Clock::now();
    lastFrameReal_ = 0;
    fixedBase_ = 0;
    fixedFrames_ = 0;
    fixedMs_ = 0;
    elapsedMs_ = 0;
    lastDoneReal_ = 0;
    workMs_ = 0;
    frames_ = 0;
}

double FrameClock::RealMs() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
}

void FrameClock::SetFixedFrameTime(float ms) {
    const double now = Tick();
    if (ms > 0) {
        // Set before the first frame, engine time starts at 0: a run then repeats to the bit.
        fixedBase_ = frames_ == 0 ? 0 : now;
        fixedFrames_ = 0;
        fixedMs_ = ms;
    } else if (fixedMs_ > 0) {
        // Back to the real clock without a jump: real time continues from here.
        start_ = Clock::now() -
                 std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(now));
        lastFrameReal_ = now;
        fixedMs_ = 0;
    }
}

void FrameClock::FrameDone(double waitedMs) {
    ++frames_;
    const double real = RealMs();
    workMs_ = static_cast<float>(std::max(0.0, real - lastDoneReal_ - waitedMs));
    lastDoneReal_ = real;
    if (fixedMs_ > 0) {
        ++fixedFrames_;
        return;
    }
    elapsedMs_ = static_cast<float>(real - lastFrameReal_);
    lastFrameReal_ = real;
}

double FrameClock::Tick() const {
    if (fixedMs_ > 0) return fixedBase_ + static_cast<double>(fixedFrames_) * fixedMs_;
    return RealMs();
}

} // namespace engine
