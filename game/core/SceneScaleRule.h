#pragma once
// The share of the screen the 3-D world is drawn at when the player leaves it to the game: the largest
// step that still holds 60 frames a second, judged on the median of the last level frames' real times
// (kept under a target below the budget, so the frames slower than the median fit too).
// It steps down as soon as that median is over the frame's budget (early in a level at once, later at
// most once in a while) and up only after a long hold with a clear margin, so the picture never changes
// every few seconds. Pure: fed frame times, it answers a scale.
#include <array>
#include <cstddef>

class SceneScaleRule {
  public:
    static constexpr std::array<float, 6> kSteps{1.0f, 0.85f, 0.75f, 0.67f, 0.6f, 0.5f};
    static constexpr float kBudgetMs = 16.7f; // 60 frames a second
    // The median judged is kept under this: with it at the budget itself half the frames would miss it,
    // and the slower tenth of the frames runs some 1.2 times the median.
    static constexpr float kMedianTargetMs = 0.8f * kBudgetMs;
    static constexpr int kWindow = 90;           // frames whose median is judged
    static constexpr int kLevelStartFrames = 20; // a level's first frames load and fade in
    static constexpr float kHitchMs = 250;       // a longer frame loaded something: not counted
    static constexpr float kSettleMs = 8000;     // early in a level each full window may step down
    static constexpr float kHoldDownMs = 10000;  // later at most one step down this often
    static constexpr float kHoldUpMs = 30000;    // and up only after this long at one scale
    static constexpr float kMaxHoldUpMs = 480000;
    static constexpr float kUpMargin = 0.7f; // up when the next step's likely median is below this share
                                             // of the target

    // A new level: its first frames are skipped and it settles again; the scale is kept.
    void LevelStarted();
    // One level frame's real duration (ms); returns the scale to draw the following frames at.
    float Feed(float ms);
    float Scale() const { return kSteps[static_cast<std::size_t>(step_)]; }

  private:
    float Median();
    void Change(int step);

    std::array<float, kWindow> window_{};
    std::array<float, kWindow> sorted_{};
    int count_ = 0, next_ = 0;
    int step_ = 0;
    int skip_ = kLevelStartFrames;
    float levelMs_ = 0;       // level time fed since the level started
    float sinceChangeMs_ = 0; // level time fed at this scale
    float holdUpMs_ = kHoldUpMs;
    bool lastWentUp_ = false;
};
