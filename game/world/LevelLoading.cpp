#include "game/world/LevelLoading.h"

#include "engine/Atmosphere.h"
#include "engine/Camera.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/MaterialFactory.h"
#include "engine/TextureFactory.h"
#include "engine/InputDevice.h"
#include "engine/Landscape.h"
#include "engine/Lights.h"
#include "engine/MaterialFactory.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "game/player/Animation.h"
#include "game/player/Pickups.h"
#include "game/world/LevelTables.h"
#include "game/ui/UiKit.h"
#include "game/world/ParticleSystem.h"
#include "game/profiles/Profiles.h"
#include "game/shell/Random.h"
#include "game/sound/SoundSystem.h"
#include "game/GameState.h"
#include "platform/MessageBox.h"

#include <cstring>
#include <string_view>

namespace lf = gamedata::level;

namespace {

bool levelLoaded = false;

bool Fail(int n, const char* file, const std::string& why) {
    const std::string text =
        "Nie mozna wczytac poziomu " + std::to_string(n) + ": " + LevelFile(n, file) + " - " + why;
    LogLine(text);
    platform::ShowMessage("Blotvale", text);
    objectCount = 0;
    boxCount = 0;
    return false;
}

// Hit points by the profile's difficulty; other values leave them as they are.
int32_t LifeForDifficulty(int32_t difficulty, int32_t current) {
    switch (difficulty) {
    case 0:
    case 1:
        return 8;
    case 2:
        return 5;
    case 3:
        return 3;
    default:
        return current;
    }
}

void ApplyInfo(const TLevelInfoFile& info) {
    water_height = info.water_height;
    start_x = info.start_x;
    end_x = info.end_x;
    start_y = info.start_y;
    min_x = info.min_x;
    max_x = info.max_x;
    startac = info.startac;
    levelMusicName = info.music;
    levelAmbientName = info.ambient;
    move_sky = info.move_sky;
    night_mode = info.night_mode;
    ctf_mode = info.ctf_mode;
    snowing = info.snowing;
}

void ResetRunState() {
    ctfFlagTaken = false;
    missionOver = false;
    aimx = aimy = cursorx = cursory = 0;
    // Hit points, invulnerability, the death flag and the building flag carry over; the rest starts anew.
    const TPlayer old = p;
    p = TPlayer{};
    p.life = old.life;
    p.godmode = old.godmode;
    p.dead = old.dead;
    p.inbuilding = old.inbuilding;
}

void PlacePlayerAndCamera() {
    const TProfile& prof = ProfileTable[CurrentProfile];
    SetAnim(0, "walk");
    p.slowmo = 1;
    p.x = start_x;
    p.y = start_y;
    p.jumpmaxy = 100;
    p.z = 24.8f;
    p.vspeed = -1;
    p.life = LifeForDifficulty(prof.difficulty, p.life);
    p.lives = prof.lives;
    p.btenergy = 0;
    p.clips = startac;
    p.ammo = 0;
    aimx = 5;
    c.x = p.x + aimx * 0.5f;
    c.y = p.y;
    c.z = 0;
    c.tx = c.x;
    c.ty = c.y;
    Camera->SetLookAt(c.x, 0, 0, c.x, 0, 100);
}

void CreateMaterials() {
    const int soldier = MatFactory->CreateLightMaterial("soldiermat", 1, 1, 1, 1, 0);
    MatFactory->SetAmbient(soldier, 0.2f, 0.2f, 0.2f, 1);
    MatFactory->SetDiffuse(soldier, 1, 1, 1, 1);
    const float glow = night_mode == 1 ? 0.2f : 0.8f;
    MatFactory->SetEmissive(soldier, glow, glow, glow, 1);
    MatFactory->SetPower(soldier, 10);
    const int tree = MatFactory->CreateMaterial("treemat");
    MatFactory->SetAmbient(tree, 0.1f, 0.1f, 0.1f, 1);
    MatFactory->SetDiffuse(tree, 1, 1, 1, 1);
    MatFactory->SetEmissive(tree, 0.2f, 0.2f, 0.2f, 1);
    MatFactory->SetSpecular(tree, 0, 0, 0, 0);
    const int obj = MatFactory->CreateMaterial("objmat");
    MatFactory->SetAmbient(obj, 0.1f, 0.1f, 0.1f, 1);
    MatFactory->SetDiffuse(obj, 1, 1, 1, 1);
    MatFactory->SetEmissive(obj, 0.8f, 0.8f, 0.8f, 1);
    MatFactory->SetSpecular(obj, 0.2f, 0.2f, 0.2f, 1);
    const int land = MatFactory->CreateMaterial("landmat");
    MatFactory->SetAmbient(land, 0.1f, 0.1f, 0.1f, 1);
    MatFactory->SetDiffuse(land, 0.3f, 0.3f, 0.3f, 1);
    MatFactory->SetEmissive(land, 0, 0, 0, 0);
    MatFactory->SetSpecular(land, 0.2f, 0.2f, 0.2f, 0);
    MatFactory->SetPower(land, 20);
}

engine::Mesh* AlphaBillboard(const std::string& texture, const char* name, float w, float h) {
    engine::Mesh* m = Scene->CreateBillboard(engine::FindTexture(texture), name, w, h);
    m->SetBlendingMode(2);
    m->SetAlphaTest(true, 1, true, true);
    return m;
}

void CreateKind(int kind, const char* name, float w, float h, const char* material, float textureV) {
    engine::Mesh* m = AlphaBillboard("ObjTex" + std::to_string(kind), name, w, h);
    if (material) m->SetMaterial(engine::FindMaterial(material));
    if (textureV != 0) {
        m->SetLightingMode(true);
        m->SetTextureOffset(0, textureV, 0, 0, true);
    }
    objectKinds[kind].mesh = m;
}

void CreateKindMeshes() {
    for (size_t i = 1; i <= levelTextureList.size(); ++i) {
        if (levelTextureList[i - 1] == "+") continue;
        DrawLoadingFrame();
        const int kind = static_cast<int>(i);
        CreateKind(kind, "obj", objectKinds[kind].width, objectKinds[kind].height, "objmat", 0.0025f);
    }
    for (int kind : lf::kTreeKinds)
        CreateKind(kind, "drzewa", 1, 1, "treemat", 0);
    for (int kind : lf::kGrassKinds)
        CreateKind(kind, "trawa", 1, 0.5f, nullptr, 0.01f);
    for (int kind : lf::kOtherKinds)
        CreateKind(kind, "other", 1, 0.5f, nullptr, 0.01f);
}

void CreateLandscape(int n) {
    Landscape = new engine::Landscape();
    Landscape->LoadHeightMap(GamePath(LevelFile(n, "land.zql")), 1);
    Landscape->SetTexture(engine::FindTexture("HugeLandTex"), 0, 0, 1, 8, 0);
    Landscape->SetDetailMode(true, 0.5f, 1, 1);
    Landscape->SetDetailTex(engine::FindTexture("DetailLandTex"));
    Landscape->SetMaterial(engine::FindMaterial("landmat"), true, true);
    Landscape->SetFlatSize(1024, 256);
    const int shadow = engine::FindTexture("CienTex");
    const uint32_t shade = engine::RGBA(0, 0, 0, 0.3f);
    for (int k = objectCount; k >= 1; --k) {
        const TLevelObject& o = LevelObject(k);
        if (std::string_view(o.name, strnlen(o.name, lf::kNameLength)) == "grass") continue;
        const float r = o.scale / 4;
        Landscape->AddShadowDecal({.texture = shadow, .color = shade, .x1 = o.x - r, .z1 = o.z - r, .x2 = o.x + r, .z2 = o.z + r});
    }
    if (water_enabled != 0) {
        Landscape->SetWaterTexture(engine::FindTexture("watertex"));
        Landscape->SetWaterValue(64);
        Landscape->SetWaterEnable(true);
        Landscape->SetWaterHeight(water_height);
        Landscape->SetWaterOptions(true, true, 0, 0, 6, 5, 0.3f);
    } else {
        Landscape->SetWaterEnable(false);
    }
    endGroundY = Landscape->GetHeight(end_x, 25);
}

void CreateBody() {
    const float k = (playerSize / 2) * 93 / (static_cast<float>(playerTexSize) / 2);
    p.feet = 0.49f * playerSize;
    p.top = 1.35f;
    engine::Mesh** parts[] = {&headMesh, &armsMesh, &torsoMesh, &legsMesh};
    const char* names[] = {"head", "arms", "torso", "legs"};
    for (int i = 0; i < 4; ++i) {
        engine::Mesh* m = Scene->CreateBillboard(0, names[i], playerSize, playerSize);
        m->SetBlendingMode(2);
        m->SetAlphaTest(true, 1, true, true);
        m->SetMaterial(engine::FindMaterial("soldiermat"));
        m->SetMeshSize(k, 0, 0);
        *parts[i] = m;
    }
}

void CreateSky() {
    skyMesh = Scene->CreateMeshBuilder("skyboxmesh");
    skyMesh->AddBox({.texture = engine::FindTexture("skybox"), .left = -100, .right = 1124, .z = 100, .bottom = 0, .top = 65, .repeatX = 19, .repeatY = 1});
    skyMesh->SetColor(engine::RGBA(1, 1, 1, 1), true);
    skyMesh->SetPosition(0, 0, 0);
    if (move_sky == 1) skyMesh->SetLightingMode(true);
}

void SetUpFogAndLights(const TLevelInfoFile& info) {
    Atmosphere->SetFogRange(info.fog_start, info.fog_end, 0);
    Atmosphere->SetFogEnable(true);
    Atmosphere->SetFogColor(info.fog[0], info.fog[1], info.fog[2], 1);
    DrawLoadingFrame();
    LightEngine->CreateDirectionalLight(info.light1Dir[0], info.light1Dir[1], info.light1Dir[2],
                                        info.light1[0], info.light1[1], info.light1[2], 0, "LightD");
    LightEngine->CreateDirectionalLight(info.light2Dir[0], info.light2Dir[1], info.light2Dir[2],
                                        info.light2[0], info.light2[1], info.light2[2], 0, "LightD2");
}

} // namespace

bool LoadLevel(int n) {
    // Both tables are read and checked before anything is built, so a bad level leaves nothing behind.
    std::string error;
    if (!ReadObjectTable(GamePath(LevelFile(n, "merged.obj")), error)) return Fail(n, "merged.obj", error);
    if (!ReadCollisionTable(GamePath(LevelFile(n, "collision.obj")), error))
        return Fail(n, "collision.obj", error);
    if (const int bad = FirstObjectWithUnknownKind(levelTextureList))
        return Fail(n, "merged.obj",
                    "obiekt " + std::to_string(bad) + " ma rodzaj " + std::to_string(LevelObject(bad).kind) +
                        ", ktorego nie tworzy lista tekstur");
    // L1 .. L4
    InputEngine->SetMouseSwitch(true, true);
    InputEngine->ClearKeyBuffer();
    ResetRunState();
    const TLevelInfoFile info = ReadLevelInfo(n);
    ApplyInfo(info);
    // L5 .. L10
    LightEngine = new engine::Lights();
    Camera = new engine::Camera();
    Atmosphere = new engine::Atmosphere();
    PlacePlayerAndCamera();
    Particles = new TParticleSystem();
    SoundSystem->LoadSound(levelMusicName, true, 0.7f, 1.0f, true);
    SoundSystem->FadeIn(levelMusicName, 1.0f);
    SoundSystem->FadeIn(levelAmbientName, 1.0f);
    currentLevel = n;
    DrawLoadingFrame();
    // L11 .. L17
    CreateMaterials();
    for (int k = 1; k <= objectCount; ++k) {
        TLevelObject& o = LevelObject(k);
        o.swaySpeed = static_cast<float>(RandomInt(4)) + RandomFloat();
        o.loadFlag = 1;
        o.swayDir = 1;
    }
    DrawLoadingFrame();
    cursorMesh = AlphaBillboard("CursorTex", "cursor", 2, 2);
    cursorMesh->SetMaterial(engine::FindMaterial("treemat"));
    CreateKindMeshes();
    DrawLoadingFrame();
    // L18 .. L28
    CreateLandscape(n);
    CreateBody();
    CreateSky();
    DrawLoadingFrame();
    SetUpFogAndLights(info);
    // L29
    Goodies = new Tgoodies();
    Goodies->LoadGoodies(n);
    levelLoaded = true;
    return true;
}

void UnLoadLevel() {
    if (!levelLoaded) return;
    // U2
    SoundSystem->StopAll();
    if (!levelMusicName.empty()) {
        SoundSystem->UnloadSound(levelMusicName);
        SoundSystem->DropLastEntry();
    }
    levelMusicName.clear();
    // U5 .. U6
    delete Goodies;
    Goodies = nullptr;
    delete Particles;
    Particles = nullptr;
    DrawLoadingFrame();
    MatFactory->DeleteAll();
    DrawLoadingFrame();
    // U7 .. U10
    Scene->DestroyMesh(cursorMesh);
    Scene->DestroyMesh(skyMesh);
    for (engine::Mesh** part : {&headMesh, &torsoMesh, &armsMesh, &legsMesh}) {
        Scene->DestroyMesh(*part);
        *part = nullptr;
    }
    cursorMesh = skyMesh = nullptr;
    for (TObjKind& kind : objectKinds) {
        if (kind.mesh) Scene->DestroyMesh(kind.mesh);
        kind.mesh = nullptr;
    }
    Scene->DestroyAllMeshes();
    // U11 .. U12
    Landscape->Destroy();
    delete Landscape;
    Landscape = nullptr;
    DrawLoadingFrame();
    LightEngine->DeleteAll();
    delete LightEngine;
    LightEngine = nullptr;
    delete Camera;
    Camera = nullptr;
    Atmosphere->Unload();
    delete Atmosphere;
    Atmosphere = nullptr;
    levelLoaded = false;
}

bool LevelLoaded() {
    return levelLoaded;
}
