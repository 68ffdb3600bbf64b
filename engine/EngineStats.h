#pragma once
// Live-object counters, so tests can check that load and unload cycles return to where they started.

namespace engine {

struct EngineStats {
    int registeredTextures = 0; // registry entries (images, placeholders, render surfaces, font atlases)
    int backendTextures = 0;    // textures alive in the back end (GL objects in OpenGL)
    int renderTargets = 0;      // off-screen targets alive in the back end
    long long drawCalls2D = 0;  // 2-D draw calls since the display opened
    long long vertices2D = 0;
    long long frames = 0;      // frames presented
    int liveMeshes = 0;        // meshes and billboards the scene made and has not destroyed
    int backendBuffers = 0;    // 3-D vertex/index buffers alive in the back end
    long long drawCalls3D = 0; // 3-D draw calls since the display opened
    long long triangles3D = 0; // 3-D triangles drawn since the display opened
    // 2-D draws of a picture (or a part of it) wider or narrower than its own proportions by more than 2 %
    // and a pixel and a half, and the texture of the last one: art a screen shape stretches.
    long long stretchedDraws2D = 0;
    int lastStretchedTexture = 0;
};

EngineStats GetEngineStats();

} // namespace engine
