#pragma once
// The player's four billboards: placement, breathing and jump stretch, the invulnerability blink, the
// dying tip-over, and the pictures of the current animation frames in the profile's styles.

// Looks the body pictures up once for the running level (the profile cannot change during it).
namespace engine {
class Mesh;
}

// One body part's billboard at the player's size, as the player's soldier and the ghost are drawn.
engine::Mesh* CreateSoldierPartMesh();
void ResolveBodyTextures();
void PlacePlayer();
void SetBodyTextures();
// Every body part drawn with this opacity.
void TintBody(float alpha);
