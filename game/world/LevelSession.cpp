/*
 * Takes a level apart in four steps that the destructor runs in a fixed order. The effects go
 * first because the particle system's destructor hands its own meshes back to the scene one by
 * one, which must happen before FreeMeshes ends by destroying all the meshes the scene still
 * holds.
 */
#include "game/world/LevelSession.h"

#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "game/GameState.h"

LevelSession::~LevelSession() {
    FreeEffects();
    FreeMeshes();
    FreeLandscape();
    FreeLightsAndView();
}

void LevelSession::FreeEffects() {
    popups.reset();
    paintballs.reset();
    bots.reset();
    pickups.reset();
    practiceTargets.reset();
    particles.reset();
}

void LevelSession::FreeMeshes() {
    if (!game.scene) return;
    for (engine::Mesh** mesh : {&cursor, &sky, &body[kHead], &body[kTorso], &body[kArms], &body[kLegs]}) {
        game.scene->DestroyMesh(*mesh);
        *mesh = nullptr;
    }
    for (engine::Mesh*& mesh : ghost) {
        if (mesh) game.scene->DestroyMesh(mesh);
        mesh = nullptr;
    }
    for (engine::Mesh*& mesh : kindMeshes) {
        if (mesh) game.scene->DestroyMesh(mesh);
        mesh = nullptr;
    }
    // Catches the level's meshes that no pointer above refers to; the pointers are null by now, so
    // none is left dangling.
    game.scene->DestroyAllMeshes();
}

void LevelSession::FreeLandscape() {
    if (!landscape) return;
    landscape->Destroy();
    landscape.reset();
}

void LevelSession::FreeLightsAndView() {
    if (lights) lights->DeleteAll();
    lights.reset();
    camera.reset();
    if (atmosphere) atmosphere->Unload();
    atmosphere.reset();
}
