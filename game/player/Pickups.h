#pragma once
// The level's pickups: magazines, lives, health, timed power-ups, bullet-time energy and the magazine
// station. Placed from goodies.zqi at level load and dropped by killed bots; fixed slots numbered from 1.
#include "game/world/LevelFolder.h"

namespace engine {
class Mesh;
}

struct Pickup {
    bool active = false;
    float x = 0;
    float y = 0;
    float z = 24.76f;
    int kind = 0;
};

class Pickups {
  public:
    static constexpr int kSlots = 100;
    static constexpr int kTextures = 9;
    static constexpr int kLevelKinds = 11; // kinds 0..10 lie in levels or drop from bots

    // Loads the pickup images and makes the shared billboard when the engine objects exist.
    Pickups();
    ~Pickups();
    Pickups(const Pickups&) = delete;
    Pickups& operator=(const Pickups&) = delete;

    // Places every section of lvl/level<n>/goodies.zqi; nothing when the file is missing.
    void LoadGoodies(const LevelFolder& level);
    // Fills the lowest free slot; y exactly 0 floats it 1 above the terrain. False when all are taken.
    bool AddGoodie(int kind, float x, float y);
    // Applies the pickup to the player if he can use it, and removes it unless it is a station.
    void CollectGoodie(int slot);
    void RemoveGoodie(int slot);
    void DrawGoodies();
    const Pickup& Slot(int slot) const { return slots_[slot]; }
    int ActiveCount() const;

  private:
    engine::Mesh* mesh_ = nullptr;
    Pickup slots_[kSlots + 1];
    int textures_[kTextures] = {};
    int kindTextures_[kLevelKinds] = {};
};
