#include "game/player/Pickups.h"

#include "engine/Engine.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/MaterialFactory.h"
#include "engine/TextureFactory.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "engine/TextureFactory.h"
#include "game/world/LevelTables.h"
#include "game/player/Player.h"
#include "game/sound/SoundSystem.h"
#include "game/player/Timers.h"
#include "game/GameState.h"
#include "platform/IniFile.h"

#include <cstdlib>
#include <filesystem>
#include <string>

Tgoodies* Goodies = nullptr;

namespace {

// The station (kind 10) shows the magazine image.
constexpr const char* kTextureKeys[Tgoodies::kTextures] = {
    "goodie1", "goodie2", "goodie3", "goodie4", "goodie5", "goodie6", "goodie7", "goodie8", "goodie10"};
constexpr const char* kTextureFiles[Tgoodies::kTextures] = {"1", "2", "3", "4", "5", "6", "7", "8", "1"};

void StartPowerUp(bool TPlayer::*flag, const char* timer, float seconds, bool counting) {
    SetStatus(0, timer, seconds);
    SoundSystem->Play("powerup");
    if (counting) SoundSystem->Play("counting");
    p.*flag = true;
}

// Keys of the kinds that lie in levels, made once; any other kind is looked up as it stands.
const std::string& TextureKey(int kind) {
    static const std::string keys[11] = {"goodie0", "goodie1", "goodie2", "goodie3", "goodie4", "goodie5",
                                         "goodie6", "goodie7", "goodie8", "goodie9", "goodie10"};
    static std::string other;
    if (kind >= 0 && kind <= 10) return keys[kind];
    other = "goodie" + std::to_string(kind);
    return other;
}

} // namespace

Tgoodies::Tgoodies() {
    if (!TexFactory || !Scene) return;
    TexFactory->SetTextureMode(reducedDetail ? 2 : 1);
    for (int i = 0; i < kTextures; ++i)
        textures_[i] =
            TexFactory->LoadTexture(GamePath(std::string("gfx\\goodies\\goodie") + kTextureFiles[i] + ".dds"),
                                    kTextureKeys[i], -1, -1, 0xFFFAFFAC);
    mesh_ = Scene->CreateBillboard(engine::FindTexture("-"), "goodie", 1, 1);
    mesh_->SetBlendingMode(2);
    mesh_->SetAlphaTest(true, 1, true, true);
    mesh_->SetColor(engine::RGBA(1, 1, 1, 1), true);
}

Tgoodies::~Tgoodies() {
    if (TexFactory)
        for (int index : textures_)
            TexFactory->DeleteTexture(index);
    if (mesh_ && Scene) Scene->DestroyMesh(mesh_);
}

void Tgoodies::LoadGoodies(int level) {
    const std::string path = GamePath("lvl/level" + std::to_string(level) + "\\goodies.zqi");
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    platform::IniFile ini(path);
    for (int i = 1; i <= kSlots; ++i) {
        const std::string section = std::to_string(i);
        if (!ini.HasSection(section.c_str())) continue;
        AddGoodie(ini.ReadInteger(section.c_str(), "t", 1), ini.ReadFloat(section.c_str(), "x", 0),
                  ini.ReadFloat(section.c_str(), "y", 0));
    }
}

bool Tgoodies::AddGoodie(int kind, float x, float y) {
    for (int i = 1; i <= kSlots; ++i) {
        Goodie& g = slots_[i];
        if (g.active) continue;
        g.x = x;
        g.z = 24.76f;
        g.y = y == 0 ? TerrainHeight(x, g.z) + 1 : y;
        g.active = true;
        g.kind = kind;
        return true;
    }
    return false;
}

void Tgoodies::CollectGoodie(int slot) {
    bool taken = true;
    switch (slots_[slot].kind) {
    case 1:
    case 10:
        taken = p.clips < 5;
        if (taken) p.clips = slots_[slot].kind == 1 ? p.clips + 1 : 5;
        break;
    case 2:
        taken = p.lives < 5;
        if (taken) ++p.lives;
        break;
    case 3:
        taken = p.life < 8;
        if (taken) ++p.life;
        break;
    case 4:
        StartPowerUp(&TPlayer::powerup4, "powerup4counter", 10, !p.powerup4);
        return RemoveGoodie(slot);
    case 5:
        StartPowerUp(&TPlayer::powerup5, "powerup5counter", 10, true);
        GodModeOn(10);
        return RemoveGoodie(slot);
    case 6:
        StartPowerUp(&TPlayer::powerup6, "powerup6counter", 20, true);
        return RemoveGoodie(slot);
    case 7:
        StartPowerUp(&TPlayer::powerup7, "powerup7counter", 10, true);
        return RemoveGoodie(slot);
    case 8:
        p.btenergy = 10;
        SoundSystem->Play("powerup");
        return RemoveGoodie(slot);
    default:
        return;
    }
    if (!taken) return;
    SoundSystem->Play("pickup");
    if (slots_[slot].kind != 10) RemoveGoodie(slot);
}

void Tgoodies::RemoveGoodie(int slot) {
    slots_[slot].active = false;
}

void Tgoodies::DrawGoodies() {
    if (!mesh_) return;
    float a = 0;
    for (int i = 1; i <= kSlots; ++i) {
        const Goodie& g = slots_[i];
        if (!g.active) continue;
        // All pickups bob together on the millisecond clock.
        if (a == 0) a = RadSin(Engine->GetTick() * 0.003) * 0.4f;
        mesh_->SetPosition(g.x, g.y + a, g.z);
        mesh_->SetTexture(engine::FindTexture(TextureKey(g.kind)));
        mesh_->SetColor(engine::RGBA(1, 1, 1, 1), true);
        mesh_->Render();
    }
}

int Tgoodies::ActiveCount() const {
    int n = 0;
    for (int i = 1; i <= kSlots; ++i)
        n += slots_[i].active ? 1 : 0;
    return n;
}
