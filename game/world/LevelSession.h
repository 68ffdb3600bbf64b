#pragma once
// Everything that lives as long as a level: made by LoadLevel, freed by UnloadLevel (in the order the
// engine wants), so nothing of a level outlives it and nothing is freed twice.
#include "engine/Atmosphere.h"
#include "engine/Camera.h"
#include "engine/Landscape.h"
#include "engine/Lights.h"
#include "game/combat/ComputerBots.h"
#include "game/combat/Paintballs.h"
#include "game/combat/PracticeTargets.h"
#include "game/player/Animation.h"
#include "game/player/Pickups.h"
#include "game/ui/Popups.h"
#include "game/world/LevelTables.h"
#include "game/world/ParticleSystem.h"

#include <memory>
#include <string>

namespace engine {
class Mesh;
}

// Animation frame numbers run below this (walk 0..7, jump 20, duck 30).
constexpr int kBodyFrameNumbers = 32;

class LevelSession {
  public:
    LevelSession() = default;
    // Frees whatever is still there, in the same order as UnloadLevel.
    ~LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    // The level's plain values (read them through CurrentLevelInfo and CurrentLevelMusic, which answer
    // outside a level too).
    LevelInfo info;       // its info.zqi
    std::string music;    // the music LoadLevel loaded, unloaded again by UnloadLevel
    float endGroundY = 0; // terrain height under the end marker

    std::unique_ptr<engine::Lights> lights;
    std::unique_ptr<engine::Camera> camera;
    std::unique_ptr<engine::Atmosphere> atmosphere;
    std::unique_ptr<Paintballs> paintballs;
    std::unique_ptr<PracticeTargets> practiceTargets;
    std::unique_ptr<ParticleSystem> particles;
    std::unique_ptr<engine::Landscape> landscape;
    std::unique_ptr<Pickups> pickups;
    std::unique_ptr<Bots> bots;
    std::unique_ptr<Popups> popups;
    // Made by the scene, which frees them in FreeMeshes: the aim cursor (never drawn in 3-D: the overlay
    // reads its position), the soldier's four body parts, the sky.
    engine::Mesh* cursor = nullptr;
    engine::Mesh* body[kAnimChannels] = {};  // by BodyPart
    engine::Mesh* ghost[kAnimChannels] = {}; // the best run's soldier (replay/Ghost), when it walks
    engine::Mesh* sky = nullptr;
    engine::Mesh* kindMeshes[kObjectKinds] = {}; // one billboard per object kind, by kind number
    // The body parts' pictures by part and animation frame number, in the profile's styles.
    int bodyTextures[kAnimChannels][kBodyFrameNumbers] = {};

    // The steps of freeing, each idempotent; UnloadLevel shows the loading picture between them.
    void FreeEffects(); // paintballs, bots, pickups, practice targets, particles and pop-ups
    void FreeMeshes();  // every mesh of the level, the object kinds' too
    void FreeLandscape();
    void FreeLightsAndView(); // lights, camera, atmosphere
};
