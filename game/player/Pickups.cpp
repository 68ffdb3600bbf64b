/*
 * Keeps the level's pickups in a fixed array and draws them with one shared billboard. LoadGoodies
 * fills slots through AddGoodie, CollectGoodie changes game.player, and RemoveGoodie only clears
 * the active flag, which frees the slot for the next AddGoodie. A timed power-up is just a flag
 * and a named timer here; the player's update clears the flag once the timer reads 0. The textures
 * and the scene must exist before construction, since DrawGoodies does nothing without the mesh.
 */
#include "game/player/Pickups.h"

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "game/messages/Say.h"
#include "game/player/Player.h"
#include "game/player/Timers.h"
#include "game/sound/SoundSystem.h"
#include "game/world/LevelTables.h"
#include "platform/IniFile.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The station (kind 10) shows the magazine image.
constexpr const char* kTextureKeys[Pickups::kTextures] = {
    "goodie1", "goodie2", "goodie3", "goodie4", "goodie5", "goodie6", "goodie7", "goodie8", "goodie10"};
constexpr const char* kTextureFiles[Pickups::kTextures] = {"1", "2", "3", "4", "5", "6", "7", "8", "1"};

// The timer name must match the one listed for the same flag in the player's power-up table, or
// the flag would not end with this timer.
void StartPowerUp(bool Player::*flag, const char* timer, float seconds, bool counting) {
    StartTimer(0, timer, seconds);
    game.sound->Play("powerup");
    if (counting) game.sound->Play("counting");
    game.player.*flag = true;
}

std::string TextureKey(int kind) {
    return "goodie" + std::to_string(kind);
}

} // namespace

Pickups::Pickups() {
    if (!game.textures || !game.scene) return;
    game.textures->SetHalfSize(game.display.reducedDetail);
    for (int i = 0; i < kTextures; ++i)
        textures_[i] = game.textures->LoadTexture(
            DataPath(std::string("gfx\\goodies\\goodie") + kTextureFiles[i] + ".dds"), kTextureKeys[i], -1,
            -1, 0xFFFAFFAC);
    mesh_ = game.scene->CreateBillboard(engine::FindTexture("-"), 1, 1);
    mesh_->SetBlendingMode(engine::MeshBlend::Alpha);
    mesh_->SetAlphaTest(true, 1, true);
    mesh_->SetColor(engine::RGBA(1, 1, 1, 1));
    // Looked up by name because kinds and texture indexes differ: kind 10 is the ninth key, at
    // index 8. The loop above has to load the images under these keys first.
    for (int kind = 0; kind < kLevelKinds; ++kind)
        kindTextures_[kind] = engine::FindTexture(TextureKey(kind));
}

Pickups::~Pickups() {
    if (game.textures)
        for (int index : textures_)
            game.textures->DeleteTexture(index);
    if (mesh_ && game.scene) game.scene->DestroyMesh(mesh_);
}

void Pickups::LoadGoodies(const LevelFolder& level) {
    const std::string path = level.File("goodies.zqi");
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    platform::IniFile ini(path);
    LogIfDamaged(path, ini);
    // The section number is not the slot number: AddGoodie takes the lowest free slot, so sections
    // 1 and 3 alone fill slots 1 and 2 of an empty array. A section without y gets 0 and is
    // therefore placed by the terrain.
    for (int i = 1; i <= kSlots; ++i) {
        const std::string section = std::to_string(i);
        if (!ini.HasSection(section.c_str())) continue;
        AddGoodie(ini.ReadInteger(section.c_str(), "t", 1), ini.ReadFloat(section.c_str(), "x", 0),
                  ini.ReadFloat(section.c_str(), "y", 0));
    }
}

bool Pickups::AddGoodie(int kind, float x, float y) {
    for (int i = 1; i <= kSlots; ++i) {
        Pickup& g = slots_[i];
        if (g.active) continue;
        g.x = x;
        // Set before the height, which is taken from the terrain at this depth.
        g.z = 24.76f;
        g.y = y == 0 ? TerrainHeight(x, g.z) + 1 : y;
        g.active = true;
        g.kind = kind;
        return true;
    }
    return false;
}

// Kinds 1, 2, 3 and 10 can be refused when the player is full, and then stay where they are. Kinds
// 4 to 8 are taken in any case and return early, past the common pickup sound.
void Pickups::CollectGoodie(int slot) {
    bool taken = true;
    switch (slots_[slot].kind) {
    case 1:
    case 10:
        taken = game.player.clips < 5;
        // With 3 magazines, kind 1 makes 4 and kind 10 fills up to 5.
        if (taken) game.player.clips = slots_[slot].kind == 1 ? game.player.clips + 1 : 5;
        break;
    case 2:
        taken = game.player.lives < 5;
        if (taken) ++game.player.lives;
        break;
    case 3:
        taken = game.player.life < 8;
        if (taken) ++game.player.life;
        break;
    case 4:
        // Taken again while rapid fire runs, it calls StartTimer again but does not play the
        // counting sound a second time.
        StartPowerUp(&Player::rapidFire, "powerup4counter", 10, !game.player.rapidFire);
        return RemoveGoodie(slot);
    case 5:
        StartPowerUp(&Player::shield, "powerup5counter", 10, true);
        GodModeOn(10);
        return RemoveGoodie(slot);
    case 6:
        StartPowerUp(&Player::tripleShot, "powerup6counter", 20, true);
        return RemoveGoodie(slot);
    case 7:
        StartPowerUp(&Player::botsFrozen, "powerup7counter", 10, true);
        return RemoveGoodie(slot);
    case 8:
        // Set, not added: 10 is also the limit UpdatePlayer holds the energy to.
        game.player.bulletTimeEnergy = 10;
        game.sound->Play("powerup");
        return RemoveGoodie(slot);
    default:
        return;
    }
    if (!taken) return;
    game.sound->Play("pickup");
    // The station stays in place. Its test for fewer than 5 magazines keeps it from sounding again
    // while the player stands at it fully stocked.
    if (slots_[slot].kind != 10) RemoveGoodie(slot);
}

void Pickups::RemoveGoodie(int slot) {
    slots_[slot].active = false;
}

void Pickups::DrawGoodies() {
    if (!mesh_) return;
    // Worked out at the first active pickup and shared by the rest, so an empty level does not
    // read the clock. The swing is 0.4 units either way, and one full bob takes about 2.1 seconds.
    float a = 0;
    for (int i = 1; i <= kSlots; ++i) {
        const Pickup& g = slots_[i];
        if (!g.active) continue;
        // All pickups bob together on the millisecond clock.
        if (a == 0) a = engine::SinOfRadians(game.engine->GetTick() * 0.003) * 0.4f;
        mesh_->SetPosition(g.x, g.y + a, g.z);
        // The kinds levels use were resolved when the pickups were made; any other is looked up as it stands.
        const bool known = g.kind >= 0 && g.kind < kLevelKinds;
        mesh_->SetTexture(known ? kindTextures_[g.kind] : engine::FindTexture(TextureKey(g.kind)));
        mesh_->SetColor(engine::RGBA(1, 1, 1, 1));
        mesh_->Render();
    }
}

// Counted afresh on each call, so AddGoodie and RemoveGoodie have no total to keep in step.
int Pickups::ActiveCount() const {
    int n = 0;
    for (int i = 1; i <= kSlots; ++i)
        n += slots_[i].active ? 1 : 0;
    return n;
}
