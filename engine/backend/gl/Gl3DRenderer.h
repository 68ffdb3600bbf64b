#pragma once
// The OpenGL half of the 3-D pass: its two programs, the samplers, one streaming vertex buffer for the
// frame's quads and the terrain meshes. Draws a Frame3D with as few state changes as the runs allow and
// leaves the GL state as the 2-D pass expects it (no depth test, blending on).
#include <cstdint>
#include <unordered_map>

#include "engine/backend/Frame3D.h"

namespace engine {

class Log;

class Gl3DRenderer {
  public:
    bool Create(Log& log);
    void Destroy();

    uint32_t CreateTerrainMesh(const TerrainVertex* vertices, int vertexCount, const uint32_t* indices,
                               int indexCount);
    void DestroyTerrainMesh(uint32_t mesh);
    // flipY: the target is an off-screen surface, stored bottom-up like the 2-D pass stores it.
    void Draw(const Frame3D& frame, bool flipY);
    void AddCounters(BackendCounters& c) const;

  private:
    struct Mesh {
        uint32_t vao = 0, vbo = 0, ibo = 0;
    };
    struct QuadUniforms {
        int viewProj = -1, view = -1, atFar = -1, fogColour = -1, fogRange = -1;
    };
    struct TerrainUniforms {
        int viewProj = -1, view = -1, extent = -1, detailRepeat = -1, lightCount = -1, lightDir = -1,
            lightColour = -1, ambient = -1, diffuse = -1, emissive = -1, lit = -1, detailStrength = -1,
            lightScale = -1, fogOn = -1, fogColour = -1, fogRange = -1;
    };

    struct TerrainProgram {
        uint32_t id = 0;
        TerrainUniforms u;
    };

    bool LinkTerrain(TerrainProgram& p, bool shadows, Log& log);
    void DrawTerrain(const Frame3D& frame, const float* viewProj);
    void UploadQuads(const Frame3D& frame);
    void DrawRuns(const Run3D* runs, int count);
    // Bilinear sampling between mip levels (no blending of two levels): minified pictures stay smooth and
    // read far less memory. Levels are made the first time a texture is drawn in 3-D.
    void EnsureMipmaps(uint32_t texture);
    void QuadFrameUniforms(const Frame3D& frame, const float* viewProj);
    void SetAtFar(bool atFar);
    uint32_t Sampler(Sampling s) const;

    uint32_t quadProgram_ = 0, testedProgram_ = 0; // quads without and with alpha test
    QuadUniforms qu_, tq_;
    TerrainProgram terrain_, shadowedTerrain_; // shadows in the colour map, or as an overlay

    uint32_t quadVao_ = 0, quadVbo_ = 0;
    long long quadCapacity_ = 0; // bytes
    uint32_t clampSampler_ = 0, repeatSampler_ = 0, repeatUSampler_ = 0, detailSampler_ = 0;
    uint32_t white_ = 0, clear_ = 0; // 1x1 stand-ins for missing textures
    std::unordered_map<uint32_t, Mesh> meshes_;
    uint32_t nextMesh_ = 1;
    long long drawCalls_ = 0;
};

} // namespace engine
