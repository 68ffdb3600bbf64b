#pragma once
// A flat, silent level around the player at x = 100: no terrain (height 0), no meshes, boxes added by the
// test, the timer and animation tables fresh.
#include "game/player/Animation.h"
#include "game/player/Pickups.h"
#include "game/player/PlayerInput.h"
#include "game/world/LevelTables.h"
#include "game/player/Player.h"
#include "game/sound/SoundSystem.h"
#include "game/player/Timers.h"
#include "game/GameState.h"

#include <gtest/gtest.h>

#include <memory>

class PlayerWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGameState();
        ResetStatusTable();
        ResetAnimTable();
        InitAnimations();
        sound_ = std::make_unique<TSoundSystem>("libblotvale-no-openal.so", [](const std::string&) {});
        SoundSystem = sound_.get();
        boxCount = 0;
        gameState = StatePlaying;
        p.feet = 0.49f * playerSize;
        p.life = 5;
        p.x = p.oldx = 100;
        p.y = p.oldy = p.feet;
        p.vspeed = 0;
        c.x = p.x + 2.5f;
        c.y = p.y;
        aimx = 5;
        mouseX = mouseY = 0;
        mouseButton1 = mouseButton2 = clickLatch = false;
        ATE = frameTime = 16;
    }
    void TearDown() override {
        SoundSystem = nullptr;
        Goodies = nullptr;
    }
    // A box spanning [left, right] in x and [bottom, top] in y.
    static void AddBox(float left, float right, float bottom, float top, bool platform = false,
                       uint8_t material = 1) {
        TCollisionBox& b = CollisionBox(++boxCount);
        b = TCollisionBox{};
        b.x = (left + right) / 2;
        b.leftReach = b.rightReach = (right - left) / 2;
        b.y = bottom;
        b.height = top - bottom;
        b.topInset = 0;
        b.material = material;
        b.platform = platform ? 1 : 0;
    }
    // Frames of the player's own steps as the frame loop runs them (input without devices, player, timers).
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            MovementStep();
            Obsluga_Playera();
            UpdateStatus();
        }
    }

  private:
    std::unique_ptr<TSoundSystem> sound_;
};
