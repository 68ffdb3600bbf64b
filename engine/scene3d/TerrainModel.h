#pragma once
// The terrain behind Landscape: heights, the triangle mesh drawn from them (so that heights read back
// are those of the drawn triangles), shadow decals baked into one overlay picture, the water plane and
// the back-end objects made from all of it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/Frame3D.h"
#include "engine/formats/LandscapeFormat.h"

namespace engine {

class Backend;

class TerrainModel {
  public:
    // Culling unit, in cells: narrow along x so a chunk near the camera is not drawn far beside it.
    static constexpr int kChunkCellsX = 16, kChunkCellsZ = 4;
    static constexpr float kShadowTexels = 2.0f; // overlay texels per world unit
    // No object casts a shadow wider or deeper than this; a damaged level asking for such decals by the
    // thousand would otherwise have each of them cover the whole overlay.
    static constexpr float kWidestShadow = 64.0f;

    TerrainModel();

    // A flat terrain at height 0 over lengthX x extentZ.
    void MakeFlat(float lengthX, float extentZ);
    void SetHeights(formats::Landscape land);
    float ExtentX() const { return extentX_; }
    float ExtentZ() const { return extentZ_; }

    // Height of the drawn surface at (x, z): each grid cell is two triangles split along the diagonal
    // from its (x0, z0) corner to its (x1, z1) corner. Outside the grid the nearest edge holds.
    float HeightAt(float x, float z) const;
    // Degrees of the line from (x1, z1) to (x2, z2) along the surface, positive uphill.
    float SlopeDegrees(float x1, float z1, float x2, float z2) const;

    // Darkens the rectangle (world units) by a soft round shadow of the packed colour (its alpha is the
    // strength at the centre).
    void AddShadow(float x1, float z1, float x2, float z2, uint32_t colour);
    int ShadowCount() const { return shadowCount_; }
    // Premultiplied RGBA overlay, top row z = 0; empty until the first shadow.
    const std::vector<uint8_t>& ShadowPixels() const { return shadows_; }
    int ShadowWidth() const { return shadowW_; }

    // Mesh data (built on demand) and the chunks in view of a camera at x looking along +z.
    const std::vector<TerrainVertex>& Vertices();
    const std::vector<uint32_t>& Indices();
    // What a camera at (x, z) looking along +z can see: up to reach deep, halfWidthPerDepth sideways per
    // unit of depth, plus margin all round.
    struct View {
        float x = 0, z = 0, reach = 0, halfWidthPerDepth = 1, margin = 0;
    };
    // Merged index ranges of the chunks in view, nearest rows first (so near hills hide far ground before
    // it is shaded); returns the number of ranges written (at most capacity).
    int VisibleRanges(const View& view, int* first, int* count, int capacity) const;

    // Back-end objects, made for the current back end when first drawn and remade after a change.
    // colourTexture: the back end's colour map texture, which the shadows are folded into where the back end
    // can read it; otherwise they stay a separate overlay (ShadowHandle).
    void EnsureUploaded(Backend& backend, int generation, uint32_t colourTexture);
    void Release(Backend& backend, int generation);
    uint32_t MeshHandle() const { return meshHandle_; }
    uint32_t ShadowHandle() const { return shadowHandle_; }
    // The colour map with the shadows in it, or 0.
    uint32_t ShadedColourHandle() const { return shadedColourHandle_; }

    // Drawing settings kept by Landscape.
    int colourMap = 0, detailMap = 0, material = 0;
    bool detailOn = false;
    float detailStrength = 0.5f;
    bool waterOn = false;
    int waterTexture = 0;
    float waterHeight = 0;
    float waterMotion[3] = {0, 0, 0}; // du, dv per second, wave

  private:
    void BuildMesh();
    void Invalidate();

    formats::Landscape land_;
    float extentX_ = 0, extentZ_ = 0;
    std::vector<TerrainVertex> vertices_;
    std::vector<uint32_t> indices_;
    struct Chunk {
        float x0, x1, z0, z1;
        int first, count;
    };
    std::vector<Chunk> chunks_;
    bool meshBuilt_ = false;

    std::vector<uint8_t> shadows_;
    int shadowW_ = 0, shadowH_ = 0, shadowCount_ = 0;
    bool shadowsDirty_ = false;

    void UploadShadows(Backend& backend, uint32_t colourTexture);

    uint32_t meshHandle_ = 0, shadowHandle_ = 0, shadedColourHandle_ = 0;
    uint32_t shadedFrom_ = 0; // the colour map shadedColourHandle_ was made from
    int generation_ = 0;
    bool meshDirty_ = true;
};

} // namespace engine
