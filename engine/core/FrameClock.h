#pragma once
// Engine time: real milliseconds since start, or a fixed step per presented frame so runs repeat exactly.
#include <chrono>

namespace engine {

class FrameClock {
  public:
    FrameClock();
    void Reset();
    void SetFixedFrameTime(float ms);
    // Called once per presented frame.
    void FrameDone();
    double Tick() const;
    float Elapsed() const { return fixedMs_ > 0 ? fixedMs_ : elapsedMs_; }
    long long Frames() const { return frames_; }

  private:
    using Clock = std::chrono::steady_clock;
    double RealMs() const;

    Clock::time_point start_;
    double lastFrameReal_ = 0;
    double fixedBase_ = 0; // engine time at which fixed stepping began
    long long fixedFrames_ = 0;
    float fixedMs_ = 0;
    float elapsedMs_ = 0;
    long long frames_ = 0;
};

} // namespace engine
