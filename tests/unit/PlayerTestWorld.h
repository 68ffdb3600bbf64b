#pragma once
// A flat, silent level around the player at x = 100: no terrain (height 0), no meshes, boxes added by the
// test, the timer and animation tables fresh.
#include "game/GameState.h"
#include "game/player/Animation.h"
#include "game/player/Pickups.h"
#include "game/player/Player.h"
#include "game/player/PlayerInput.h"
#include "game/player/Timers.h"
#include "game/sound/SoundSystem.h"
#include "game/world/LevelSession.h"
#include "game/world/LevelTables.h"

#include <gtest/gtest.h>

#include <memory>

class PlayerWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGameState();
        InitAnimations();
        SoundSettings silent;
        silent.libraryName = "libblotvale-no-openal.so";
        sound_ = std::make_unique<SoundSystem>(silent);
        game.sound = sound_.get();
        game.levelTables.boxCount = 0;
        game.state = StatePlaying;
        game.player.feet = 0.49f * game.settings.playerSize;
        game.player.life = 5;
        game.player.x = game.player.oldX = 100;
        game.player.y = game.player.oldY = game.player.feet;
        game.player.vSpeed = 0;
        game.camera.x = game.player.x + 2.5f;
        game.camera.y = game.player.y;
        game.aim.offsetX = 5;
        game.mouse.x = game.mouse.y = 0;
        game.mouse.button1 = game.mouse.button2 = game.mouse.clickLatch = false;
        game.stepMs = game.frameTime = 16;
    }
    void TearDown() override {
        game.sound = nullptr;
        game.session.reset();
    }
    // A box spanning [left, right] in x and [bottom, top] in y.
    static void AddBox(float left, float right, float bottom, float top, bool platform = false,
                       uint8_t material = 1) {
        CollisionBox& b = game.levelTables.Box(++game.levelTables.boxCount);
        b = CollisionBox{};
        b.x = (left + right) / 2;
        b.leftReach = b.rightReach = (right - left) / 2;
        b.y = bottom;
        b.height = top - bottom;
        b.topInset = 0;
        b.material = material;
        b.platform = platform ? 1 : 0;
    }
    // Frames of the player's own steps as the frame loop runs them (his intent as the test set it, the
    // player, the timers).
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            UpdatePlayer();
            UpdateTimers();
        }
    }

  private:
    std::unique_ptr<SoundSystem> sound_;
};
