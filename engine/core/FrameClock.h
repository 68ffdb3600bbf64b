#pragma once
// Engine time: real milliseconds since start, or a fixed step per presented frame so runs repeat exactly.
#include <chrono>

namespace engine {

class FrameClock {
  public:
    FrameClock();
    void Reset();
    void SetFixedFrameTime(float ms);
    // Called once per presented frame; waitedMs of it went to the frame cap's sleep.
    void FrameDone(double waitedMs = 0);
    double Tick() const;
    float Elapsed() const { return fixedMs_ > 0 ? fixedMs_ : elapsedMs_; }
    long long Frames() const { return frames_; }
    // Real milliseconds the last frame worked (its sleep left out), under a fixed frame time too.
    float WorkMs() const { return workMs_; }

  private:
    using Clock = std::chrono::steady_clock;
    double RealMs() const;

    Clock::time_point start_;
    double lastFrameReal_ = 0;
    double fixedBase_ = 0; // engine time at which fixed stepping began
    long long fixedFrames_ = 0;
    float fixedMs_ = 0;
    float elapsedMs_ = 0;
    double lastDoneReal_ = 0;
    float workMs_ = 0;
    long long frames_ = 0;
};

} // namespace engine
