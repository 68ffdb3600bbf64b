#pragma once
// SDL's game-controller layer behind the pads: it opens each pad SDL reports (at start and when plugged
// in), turns its events into PadState and rumbles the driving pad. Known pads work unconfigured through
// SDL's own mapping database; a mapping file in the game folder may add more.
#include <array>
#include <string>

#include "engine/pad/PadState.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class InputState;
class Log;

class Pads {
  public:
    PadState state;

    // Starts SDL's game controllers (once); false with a log line when SDL cannot.
    bool Start(const std::string& mappingFile, Log& log);
    // Closes every pad and stops the controllers.
    void Stop();
    bool Started() const { return started_; }

    // One event from SDL's queue: a pad's goes into state (and marks the pad the device in use when it
    // counts as a use); false for every other event.
    bool Take(const SDL_Event& e, InputState& input);
    // Without a window nothing else empties SDL's queue: the pads' events are taken, the rest dropped.
    void PumpAlone(InputState& input);
    // Shakes the driving pad at strength 0..1 for ms, where it can.
    void Rumble(float strength, int ms);

  private:
    struct Open {
        int id = -1;
        _SDL_GameController* controller = nullptr;
    };
    void Add(int deviceIndex);
    void Remove(int id, InputState& input);

    std::array<Open, PadState::kMaxPads> open_{};
    bool started_ = false;
    Log* log_ = nullptr;
};

} // namespace engine
