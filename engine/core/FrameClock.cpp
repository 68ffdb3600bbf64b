#include "engine/core/FrameClock.h"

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

void FrameClock::FrameDone() {
    ++frames_;
    if (fixedMs_ > 0) {
        ++fixedFrames_;
        return;
    }
    const double now = RealMs();
    elapsedMs_ = static_cast<float>(now - lastFrameReal_);
    lastFrameReal_ = now;
}

double FrameClock::Tick() const {
    if (fixedMs_ > 0) return fixedBase_ + static_cast<double>(fixedFrames_) * fixedMs_;
    return RealMs();
}

} // namespace engine
