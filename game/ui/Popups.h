#pragma once
// Hint images tied to stretches of a level: while the soldier is inside one its image zooms and fades in
// at the right of the screen; outside it fades out. Read from the level's popup.zqi; the fades
// themselves live in the game state and outlast the level.
#include "game/GameState.h"
#include "game/ui/HintPictures.h"
#include "game/world/LevelFolder.h"

#include <memory>
#include <string>

class Popups {
  public:
    // Reads lvl/levelN/popup.zqi (if any) and loads each hint's image in the language of the settings.
    explicit Popups(const LevelFolder& level);
    // Deletes the images.
    ~Popups();
    Popups(const Popups&) = delete;
    Popups& operator=(const Popups&) = delete;

    // Shows or hides every hint by the soldier's x and draws it (called once a frame in a level).
    void Update(float playerX);
    int Count() const { return count_; }
    // Whose controls the hint's card pictures now: "keys", "xbox", "playstation", or "" for none.
    const char* ControlsShown(int slot) const;

  private:
    struct Slot {
        bool active = false;
        float left = 0, right = 0;
        std::string tex;
        int loaded = 0;  // what the factory made (a placeholder when the file is missing)
        int texture = 0; // what is drawn: 0 when the image is missing
        HintLayout controls;
    };
    Slot slots_[kPopupSlots + 1]; // 1..100
    int count_ = 0;
    // The controls' pictures, when a hint shows controls, and what they were laid out for.
    std::unique_ptr<HintPictures> pictures_;
    struct LaidFor {
        bool done = false;
        engine::InputSource device{};
        engine::PadKind kind{};
        BindingTable bindings;
    } laidFor_;

    // Lays the controls out again after a change of device, pad or bindings.
    void FollowControls();
    void Draw(int slot, int direction);
};

// A hint's image name must name a file in the hints folder: no folders, no way out of it.
bool IsPlainFileName(const std::string& name);
