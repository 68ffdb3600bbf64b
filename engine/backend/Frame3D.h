#pragma once
// One 3-D frame as the engine hands it to a back end: everything is already culled, lit on the CPU where
// that is flat (billboards) and merged into runs of identical GL state. The back end draws the parts in
// this order: terrain (opaque, depth written), sky (behind everything: only where nothing was drawn),
// water (blended), then the billboard runs in the game's call order.
#include <cstdint>

#include "engine/backend/Backend.h"

namespace engine {

// A billboard, sky or water corner. extra: byte 0 fog on (0/255), byte 1 alpha reference, byte 2 fog
// towards black (additive draws must fade out rather than towards the fog colour).
struct Vertex3D {
    float x, y, z, u, v;
    uint32_t rgba; // bytes r, g, b, a in memory order
    uint32_t extra;
};

// Terrain vertex: position and normal; texture coordinates follow from the position.
struct TerrainVertex {
    float x, y, z, nx, ny, nz;
};

// RepeatU: wraps across, clamps up and down (the sky).
enum class Sampling : uint8_t { Clamp, Repeat, RepeatU };

struct Run3D {
    int first = 0, count = 0; // vertices
    uint32_t texture = 0;     // back-end texture, 0 = white
    BlendFactor src = BlendFactor::SrcAlpha, dst = BlendFactor::InvSrcAlpha;
    bool blend = true;
    bool depthWrite = false;
    bool alphaTest = false; // drops nearly transparent pixels (needed where they would write depth)
    Sampling sampling = Sampling::Clamp;
};

struct Light3D {
    float dir[3]; // direction the light travels, normalised
    float colour[3];
};

struct Material3D {
    float ambient[3] = {1, 1, 1}, diffuse[3] = {1, 1, 1}, emissive[3] = {0, 0, 0};
};

struct TerrainDraw {
    uint32_t mesh = 0;               // back end's terrain mesh
    const int* chunkFirst = nullptr; // index ranges of the visible chunks
    const int* chunkCount = nullptr;
    int chunks = 0;
    uint32_t colourMap = 0, detail = 0, shadows = 0; // back-end textures (0 = none)
    float extentX = 1, extentZ = 1;                  // world size the colour and shadow maps cover
    float detailRepeat = 2.7f;                       // world units per detail tile
    float detailStrength = 0.5f;
    Material3D material;
    bool lit = true;
    bool fog = true;
};

struct Frame3D {
    float viewProj[16] = {}; // column-major, world -> clip
    float view[16] = {};     // world -> camera space (depth along +z), for fog distance
    float fogStart = 0, fogEnd = 1;
    float fogColour[3] = {1, 1, 1};
    const Light3D* lights = nullptr;
    int lightCount = 0;

    const TerrainDraw* terrain = nullptr; // nullptr: no terrain this frame

    const Vertex3D* vertices = nullptr; // sky runs, water runs and billboard runs share one array
    int vertexCount = 0;
    const Run3D* skyRuns = nullptr;
    int skyRunCount = 0;
    const Run3D* waterRuns = nullptr;
    int waterRunCount = 0;
    const Run3D* runs = nullptr; // billboards in call order
    int runCount = 0;
};

} // namespace engine
