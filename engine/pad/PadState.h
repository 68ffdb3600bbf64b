#pragma once
// The pads as the game reads them: each connected pad's buttons and axes in a fixed slot, the pad that
// drives (the last one used), a ring of button events for menus and the notice that the driving pad went
// away. It knows nothing of SDL: the event pump (Pads) feeds it.
#include <array>

#include "engine/PadControls.h"
#include "engine/core/EventRing.h"

namespace engine {

class PadState {
  public:
    static constexpr int kMaxPads = 8;
    static constexpr int kQueueSize = 64;
    // A stick or trigger pushed past this share of its travel counts as its pad being used: resting
    // sticks drift a little and must not take the drive from the pad in the player's hands.
    static constexpr float kUseThreshold = 0.5f;

    // SDL's axis reading (-32768 .. 32767) as -1 .. 1.
    static float NormalisedAxis(int raw);

    void Reset();
    // Ends the frame the state was read in: a press since the previous frame has now been seen once, and
    // the notice of a lost pad has been given.
    void EndFrame();

    // A pad arrived under SDL's instance id; false when every slot is taken (it is then not read). The
    // first pad drives until another one is used.
    bool Attach(int id, PadKind kind);
    // A pad went; true when it was the one driving.
    bool Detach(int id);
    void NoticeDriverLost() { driverLost_ = true; }
    // A pad's button or axis; true when this counts as the pad being used (which also gives it the drive).
    bool Button(int id, int button, bool down);
    bool Axis(int id, int axis, float value);

    bool Has(int id) const { return SlotOf(id) >= 0; }
    bool Connected() const { return driving_ >= 0; }
    int DrivingId() const;
    PadKind Kind() const;
    // The driving pad's button held now or pressed since the previous frame.
    bool ButtonDown(int button) const;
    float AxisValue(int axis) const;
    // Moves up to max queued button events of any pad into out, oldest first.
    int TakeButtons(PadButtonEvent* out, int max);
    void ClearQueue();
    bool DriverLost() const { return driverLost_; }

  private:
    struct Slot {
        bool inUse = false;
        int id = -1;
        PadKind kind = PadKind::None;
        std::array<bool, kPadButtonCount> held{}, pressed{};
        std::array<float, kPadAxisCount> axes{};
    };
    int SlotOf(int id) const;

    std::array<Slot, kMaxPads> slots_{};
    int driving_ = -1; // slot
    EventRing<PadButtonEvent, kQueueSize> queue_;
    bool driverLost_ = false;
};

} // namespace engine
