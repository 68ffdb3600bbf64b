/*
 * Turns the player's state into his four billboards: it makes the meshes, chooses their pictures,
 * and places and tints them. ResolveBodyTextures fills the session's table of pictures ahead of
 * time, and SetBodyTextures then picks from it by the current animation frame. PlacePlayer hands
 * the meshes to the shared pose code and adds the blink and the death fade; both go through
 * TintBody, so the later call decides the opacity.
 */
#include "game/player/PlayerPose.h"

#include "engine/Color.h"
#include "engine/MaterialFactory.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "game/player/Animation.h"
#include "game/player/SoldierPose.h"
#include "game/player/Timers.h"
#include "game/world/LevelSession.h"

#include <string>

namespace {

// The index here, in StyleOf and in the session's body and bodyTextures arrays means the same body
// part, so a change of order must be made in all of them.
constexpr const char* kPartNames[kAnimChannels] = {"head", "arms", "torso", "legs"};

bool BodyMade() {
    if (!game.session) return false;
    for (const engine::Mesh* m : game.session->body)
        if (!m) return false;
    return true;
}

void Blink() {
    Player& player = game.player;
    if (!player.godMode) return;
    // One timer paces both halves: 0.1 s at opacity 0.4, then 0.3 s at full, a cycle of 0.4 s.
    if (GetTimer(0, "godmode_anim").time == 0 && !player.blinkDimmed) {
        player.blinkDimmed = true;
        StartTimer(0, "godmode_anim", 0.1f);
        TintBody(0.4f);
    }
    if (GetTimer(0, "godmode_anim").time == 0 && player.blinkDimmed) {
        player.blinkDimmed = false;
        StartTimer(0, "godmode_anim", 0.3f);
        TintBody(1);
    }
}

// Part 0 in style 2 at frame 5 gives "head2_5".
std::string BodyTextureKey(int part, int style, int frame) {
    return kPartNames[part] + std::to_string(style) + "_" + std::to_string(frame);
}

int StyleOf(int part) {
    const Profile& prof = game.profiles[game.currentProfile];
    const int32_t styles[kAnimChannels] = {prof.head, prof.arms, prof.torso, prof.legs};
    return styles[part];
}

} // namespace

engine::Mesh* CreateSoldierPartMesh() {
    const float k =
        (game.settings.playerSize / 2) * 93 / (static_cast<float>(game.settings.playerTexSize) / 2);
    engine::Mesh* m = game.scene->CreateBillboard(0, game.settings.playerSize, game.settings.playerSize);
    m->SetBlendingMode(engine::MeshBlend::Alpha);
    m->SetAlphaTest(true, 1, true);
    m->SetMaterial(engine::FindMaterial("soldiermat"));
    m->SetMeshSize(k, 0);
    return m;
}

void ResolveBodyTextures() {
    for (int part = 0; part < kAnimChannels; ++part)
        for (int frame = 0; frame < kBodyFrameNumbers; ++frame)
            game.session->bodyTextures[part][frame] =
                engine::FindTexture(BodyTextureKey(part, StyleOf(part), frame));
}

void TintBody(float alpha) {
    if (!game.session) return;
    const uint32_t colour = engine::RGBA(1, 1, 1, alpha);
    for (engine::Mesh* m : game.session->body)
        if (m) m->SetColor(colour);
}

void PlacePlayer() {
    if (!BodyMade()) return;
    engine::Mesh* const(&body)[kAnimChannels] = game.session->body;
    const Player& player = game.player;
    Blink();
    // Depth 0.0015 sets the head between the torso at 0.001 and the arms at 0.002.
    PoseSoldier(body, player, player.angle, 0.0015f);
    if (player.dead) {
        const float e = GetTimer(0, "kill_counter").elapsed;
        // Full opacity for half a second, then a fade: 0.5 at 0.75 s, 0 at 1 s. Coming after
        // Blink, it overrides the blink's tint.
        if (e > 0.5f) TintBody(1 - (e - 0.5f) * 2);
        TipSoldierOver(body, player, player.angle, e, 60);
    }
}

void SetBodyTextures() {
    if (!game.session) return;
    for (int part = 0; part < kAnimChannels; ++part) {
        engine::Mesh* mesh = game.session->body[part];
        if (!mesh) continue;
        const int frame = AnimFrame(0, static_cast<BodyPart>(part));
        // Frames the animations use are resolved at load; any other number is looked up as it stands.
        const int texture = frame >= 0 && frame < kBodyFrameNumbers
                                ? game.session->bodyTextures[part][frame]
                                : engine::FindTexture(BodyTextureKey(part, StyleOf(part), frame));
        mesh->SetTexture(texture);
    }
}
