#pragma once
// A fixed ring of input events read oldest first. A full ring loses its oldest event rather than the
// newest, so recent input is never lost.
#include <array>
#include <cstddef>

namespace engine {

template <typename Event, int Size> class EventRing {
  public:
    void Push(const Event& e) {
        if (count_ == Size) {
            head_ = (head_ + 1) % Size;
            --count_;
        }
        events_[static_cast<std::size_t>((head_ + count_) % Size)] = e;
        ++count_;
    }
    // Moves up to max events into out, oldest first; the rest stay.
    int Take(Event* out, int max) {
        if (!out || max <= 0) return 0;
        int n = 0;
        while (n < max && count_ > 0) {
            out[n++] = events_[static_cast<std::size_t>(head_)];
            head_ = (head_ + 1) % Size;
            --count_;
        }
        return n;
    }
    void Clear() { head_ = count_ = 0; }

  private:
    std::array<Event, Size> events_{};
    int head_ = 0; // oldest event
    int count_ = 0;
};

} // namespace engine
