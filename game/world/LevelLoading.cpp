/*
 * Builds a level into game.session and takes it down again. LoadLevel checks the tables, resets
 * the run, creates the session and fills it step by step; the helpers take little by argument and
 * work on the shared game and its session, so their order matters: the session's info and camera
 * come before the player is placed, and materials before the meshes and landscape that find them
 * by name. UnloadLevel ends the recording and the sounds first, then frees the session's parts in
 * groups. Both draw loading frames between the long steps.
 */
#include "game/world/LevelLoading.h"

#include "engine/Atmosphere.h"
#include "engine/Camera.h"
#include "engine/Color.h"
#include "engine/InputDevice.h"
#include "engine/Landscape.h"
#include "engine/Lights.h"
#include "engine/MaterialFactory.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "game/core/Random.h"
#include "game/messages/Say.h"
#include "game/player/Animation.h"
#include "game/player/Pickups.h"
#include "game/player/PlayerPose.h"
#include "game/profiles/Profiles.h"
#include "game/replay/ReplayPlayback.h"
#include "game/replay/ReplayRecorder.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/LoadingScreen.h"
#include "game/world/LevelSession.h"
#include "game/world/LevelTables.h"
#include "game/world/ObjectShadows.h"
#include "game/world/ParticleSystem.h"
#include "platform/MessageBox.h"

namespace lf = gamedata::level;

namespace {

// The common way out for a level that cannot be loaded. Both counts are set to 0 because a reader
// may have filled its table already, and loops from 1 to objectCount must then find nothing. The
// result is always false, so a caller can return it directly.
bool Fail(const LevelFolder& level, const char* file, const std::string& why) {
    const std::string text =
        Say(MessageId::LevelLoadFailed, {std::to_string(level.number), level.Name(file), why});
    LogLine(text);
    platform::ShowMessage("Blotvale", text);
    game.levelTables.objectCount = 0;
    game.levelTables.boxCount = 0;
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

// Clears what belongs to one run. The player is not wiped but goes through CarriedIntoNextLevel;
// PlacePlayerAndCamera later overwrites his position, lives, clips and ammo, so what is to be
// carried over must not be among those.
void ResetRunState() {
    game.hud.introTimer = 0;
    game.hud.endMissionTime = 0;
    game.ctfFlagTaken = false;
    game.missionOver = false;
    game.runStats = {};
    game.medalAward = {};
    game.aim.offsetX = game.aim.offsetY = game.aim.x = game.aim.y = 0;
    game.player = CarriedIntoNextLevel(game.player);
}

void PlacePlayerAndCamera() {
    const Profile& prof = game.profiles[game.currentProfile];
    SetAnim(0, "walk");
    game.player.slowMotion = 1;
    game.player.x = game.session->info.startX;
    game.player.y = game.session->info.startY;
    game.player.jumpTopY = 100;
    game.player.z = 24.8f;
    game.player.vSpeed = -1;
    game.player.life = LifeForDifficulty(prof.difficulty, game.player.life);
    game.player.lives = prof.lives;
    game.player.bulletTimeEnergy = 0;
    game.player.clips = game.session->info.startClips;
    game.player.ammo = 0;
    // ResetRunState has zeroed this offset, so it is set again before the camera uses it. Half of
    // 5 puts the camera 2.5 units beyond the player's x, and the target gets the same place, so
    // the camera has no distance to make up at the start.
    game.aim.offsetX = 5;
    game.camera.x = game.player.x + game.aim.offsetX * 0.5f;
    game.camera.y = game.player.y;
    game.camera.z = 0;
    game.camera.targetX = game.camera.x;
    game.camera.targetY = game.camera.y;
    game.session->camera->SetLookAt(game.camera.x, 0, 0, game.camera.x, 0, 100);
}

void CreateMaterials() {
    // Emissive light does not depend on the level's lights, so at night the soldiers drop from 0.8
    // to 0.2 and rely more on those lights.
    const float glow = game.session->info.nightMode == 1 ? 0.2f : 0.8f;
    game.materials->CreateMaterial(
        "soldiermat", {.ambient = {0.2f, 0.2f, 0.2f}, .diffuse = {1, 1, 1}, .emissive = {glow, glow, glow}});
    game.materials->CreateMaterial(
        "treemat", {.ambient = {0.1f, 0.1f, 0.1f}, .diffuse = {1, 1, 1}, .emissive = {0.2f, 0.2f, 0.2f}});
    game.materials->CreateMaterial(
        "objmat", {.ambient = {0.1f, 0.1f, 0.1f}, .diffuse = {1, 1, 1}, .emissive = {0.8f, 0.8f, 0.8f}});
    game.materials->CreateMaterial(
        "landmat", {.ambient = {0.1f, 0.1f, 0.1f}, .diffuse = {0.3f, 0.3f, 0.3f}, .emissive = {0, 0, 0}});
}

engine::Mesh* AlphaBillboard(const std::string& texture, float w, float h) {
    engine::Mesh* m = game.scene->CreateBillboard(engine::FindTexture(texture), w, h);
    m->SetBlendingMode(engine::MeshBlend::Alpha);
    m->SetAlphaTest(true, 1, true);
    return m;
}

// A null material leaves the mesh with the one it was created with. Lighting mode and texture
// offset go together: trees pass 0 for textureV and get neither call.
void CreateKind(int kind, float w, float h, const char* material, float textureV) {
    engine::Mesh* m = AlphaBillboard("ObjTex" + std::to_string(kind), w, h);
    if (material) m->SetMaterial(engine::FindMaterial(material));
    if (textureV != 0) {
        m->SetLightingMode(true);
        m->SetTextureOffset(0, textureV, 0, 0, true);
    }
    game.session->kindMeshes[kind] = m;
}

void CreateKindMeshes() {
    // Kinds count from 1 and the list from 0, hence i - 1. A "+" entry gets no mesh but keeps its
    // number: with three entries of which the second is "+", kinds 1 and 3 are created, from
    // ObjTex1 and ObjTex3.
    for (size_t i = 1; i <= game.levelTables.textureList.size(); ++i) {
        if (game.levelTables.textureList[i - 1] == "+") continue;
        DrawLoadingFrame();
        const int kind = static_cast<int>(i);
        CreateKind(kind, game.levelTables.kinds[kind].width, game.levelTables.kinds[kind].height, "objmat",
                   0.0025f);
    }
    for (int kind : lf::kTreeKinds)
        CreateKind(kind, 1, 1, "treemat", 0);
    for (int kind : lf::kGrassKinds)
        CreateKind(kind, 1, 0.5f, nullptr, 0.01f);
    for (int kind : lf::kOtherKinds)
        CreateKind(kind, 1, 0.5f, nullptr, 0.01f);
}

void CreateLandscape(const LevelFolder& level) {
    game.session->landscape = std::make_unique<engine::Landscape>();
    engine::Landscape& landscape = *game.session->landscape;
    landscape.LoadHeightMap(level.File("land.zql"));
    landscape.SetTexture(engine::FindTexture("HugeLandTex"));
    landscape.SetDetailMode(true, 0.5f);
    landscape.SetDetailTex(engine::FindTexture("DetailLandTex"));
    landscape.SetMaterial(engine::FindMaterial("landmat"));
    landscape.SetFlatSize(1024, 256);
    AddObjectShadows(landscape, engine::RGBA(0, 0, 0, 0.3f));
    if (game.session->info.waterEnabled != 0) {
        landscape.SetWaterTexture(engine::FindTexture("watertex"));
        landscape.SetWaterEnable(true);
        landscape.SetWaterHeight(game.session->info.waterHeight);
    } else {
        landscape.SetWaterEnable(false);
    }
    // Sampled once while the landscape is at hand, at depth 25, close to the player's z of 24.8.
    game.session->endGroundY = landscape.GetHeight(game.session->info.endX, 25);
}

void CreateBody() {
    game.player.feet = 0.49f * game.settings.playerSize;
    game.player.top = 1.35f;
    // The loop variable refers to the pointer itself, so each new mesh lands in the session's body
    // array; a copy would lose it. The textures are resolved once all parts exist.
    for (engine::Mesh*& part : game.session->body)
        part = CreateSoldierPartMesh();
    ResolveBodyTextures();
}

void CreateSky() {
    game.session->sky = game.scene->CreateMeshBuilder();
    // The sky reaches 100 units beyond 0 and 1024, the width given to the landscape. Its 1224
    // units over 19 repeats make about 64 units each, close to the height of 65, so a repeat is
    // nearly square.
    game.session->sky->AddBox({.texture = engine::FindTexture("skybox"),
                               .left = -100,
                               .right = 1124,
                               .z = 100,
                               .bottom = 0,
                               .top = 65,
                               .repeatX = 19,
                               .repeatY = 1});
    game.session->sky->SetColor(engine::RGBA(1, 1, 1, 1));
    game.session->sky->SetPosition(0, 0, 0);
    if (game.session->info.moveSky == 1) game.session->sky->SetLightingMode(true);
}

void SetUpFogAndLights(const LevelInfo& info) {
    game.session->atmosphere->SetFogRange(info.fogStart, info.fogEnd);
    game.session->atmosphere->SetFogEnable(true);
    game.session->atmosphere->SetFogColor(info.fog[0], info.fog[1], info.fog[2]);
    DrawLoadingFrame();
    game.session->lights->CreateDirectionalLight(info.light1Dir[0], info.light1Dir[1], info.light1Dir[2],
                                                 info.light1[0], info.light1[1], info.light1[2]);
    game.session->lights->CreateDirectionalLight(info.light2Dir[0], info.light2Dir[1], info.light2Dir[2],
                                                 info.light2[0], info.light2[1], info.light2[2]);
}

} // namespace

// When a table is bad this returns false with game.session as it was. A level already loaded
// should go through UnloadLevel first, since that also finishes the recording and clears sounds
// and materials, which live outside the session.
bool LoadLevel(const LevelFolder& level) {
    // Both tables are read and checked before anything is built, so a bad level leaves nothing behind.
    std::string error;
    if (!ReadObjectTable(level.File("merged.obj"), error)) return Fail(level, "merged.obj", error);
    if (!ReadCollisionTable(level.File("collision.obj"), error)) return Fail(level, "collision.obj", error);
    // Object numbers start at 1, so 0 can mean that every kind is known.
    if (const int bad = FirstObjectWithUnknownKind(game.levelTables.textureList))
        return Fail(level, "merged.obj",
                    Say(MessageId::ObjectKindNotListed,
                        {std::to_string(bad), std::to_string(game.levelTables.Object(bad).kind)}));
    game.input->SetRelativeMouse(true);
    game.input->ClearKeyBuffer();
    ResetRunState();
    const LevelInfo info = ReadLevelInfo(level);
    game.session = std::make_unique<LevelSession>();
    LevelSession& session = *game.session;
    session.info = info;
    session.music = info.music;
    session.lights = std::make_unique<engine::Lights>();
    session.camera = std::make_unique<engine::Camera>();
    session.atmosphere = std::make_unique<engine::Atmosphere>();
    // Reads the start position from session.info and turns session.camera, so both have to be set
    // by now.
    PlacePlayerAndCamera();
    session.paintballs = std::make_unique<Paintballs>();
    // Every level load starts a new random sequence (the fixed seed of a harness run again, a watched
    // run's own).
    game.replay.levelSeed = StartLevelRandom();
    session.practiceTargets = std::make_unique<PracticeTargets>();
    session.particles = std::make_unique<ParticleSystem>();
    // The name is kept in session.music so that UnloadLevel can unload this sound; the ambient
    // sound is only faded in here.
    game.sound->LoadSound(session.music, true, 0.7f, 1.0f, true);
    game.sound->FadeIn(session.music, 1.0f);
    game.sound->FadeIn(info.ambient, 1.0f);
    game.currentLevel = level.number;
    DrawLoadingFrame();
    CreateMaterials();
    for (int k = 1; k <= game.levelTables.objectCount; ++k) {
        LevelObject& o = game.levelTables.Object(k);
        // A whole number plus a fraction, such as 2 + 0.4 = 2.4, gives the objects differing
        // speeds, so they do not sway in step.
        o.swaySpeed = static_cast<float>(EffectRandomInt(4)) + EffectRandomFloat();
        o.loadFlag = 1;
        o.swayDir = 1;
    }
    DrawLoadingFrame();
    session.cursor = AlphaBillboard("CursorTex", 2, 2);
    // CreateMaterials must have run before this and the steps below, which look materials up by
    // name.
    session.cursor->SetMaterial(engine::FindMaterial("treemat"));
    CreateKindMeshes();
    DrawLoadingFrame();
    CreateLandscape(level);
    CreateBody();
    CreateSky();
    DrawLoadingFrame();
    SetUpFogAndLights(info);
    session.pickups = std::make_unique<Pickups>();
    session.pickups->LoadGoodies(level);
    session.bots = std::make_unique<Bots>();
    session.bots->LoadBots(level, false);
    // The bots get a function to call for the ball's newest point, so nothing has to push it to
    // them.
    session.bots->SetBallProbe(PlayerBallNewestPoint);
    session.popups = std::make_unique<Popups>(level);
    return true;
}

// Without a session this does nothing, so it may be called twice in a row or after a first load
// that failed.
void UnloadLevel() {
    if (!game.session) return;
    // Comes first, while the session is still whole.
    FinishRecording();
    LevelSession& session = *game.session;
    game.sound->StopAll();
    if (!session.music.empty()) {
        game.sound->UnloadSound(session.music);
        // This names no sound and goes by position, so the level's music has to be the last entry
        // still: another sound loaded after it would be dropped in its place.
        game.sound->DropLastEntry();
    }
    // The parts are freed explicitly so that the order is fixed here and loading frames can be
    // drawn in between; the reset at the end destroys what remains.
    session.FreeEffects();
    DrawLoadingFrame();
    game.materials->DeleteAll();
    DrawLoadingFrame();
    session.FreeMeshes();
    session.FreeLandscape();
    DrawLoadingFrame();
    session.FreeLightsAndView();
    game.session.reset();
}
