#pragma once
// Turns the recorded draws of a frame into what a back end draws: the terrain's visible chunks, the sky
// and water sheets, and the billboards as vertices in call order, merged into runs wherever the GL state
// (texture, blending, depth writing) stays the same. Colour, fog and alpha test travel per vertex, so
// tinting, fading and switching fog between draws costs no state change. All storage is fixed.
#include <memory>
#include <vector>

#include "engine/backend/Frame3D.h"
#include "engine/scene3d/DrawRecord.h"
#include "engine/scene3d/ViewMath.h"

namespace engine {

class Backend;
class TextureRegistry;
struct World3DState;

struct BuildInputs {
    const TextureRegistry* textures = nullptr;
    Backend* backend = nullptr; // uploads terrain objects when needed (may be null in tests)
    int generation = 0;
    double seconds = 0; // engine time, for the water's drift
    ViewParams view;
};

class FrameBuilder {
  public:
    static constexpr int kMaxVertices = FrameRecorder::kCapacity * 6 + 256;
    static constexpr int kMaxSideRuns = 16; // sky or water draws per frame
    static constexpr int kMaxRanges = 64;   // terrain index ranges

    FrameBuilder();

    const Frame3D& Build(const FrameRecorder& records, const World3DState& world, const BuildInputs& in);

  private:
    void AddBillboard(const DrawRecord& r, const CameraBasis& basis, const TextureRegistry* textures);
    void AddSky(const DrawRecord& r, const TextureRegistry* textures);
    void AddWater(const DrawRecord& r, const TextureRegistry* textures, double seconds);
    void AddTerrain(const DrawRecord& r, const World3DState& world, const BuildInputs& in);
    bool Room(int vertices) const { return vertexCount_ + vertices <= kMaxVertices; }
    void LightFactors(const World3DState& world, const CameraBasis& basis);

    std::unique_ptr<Vertex3D[]> vertices_;
    int vertexCount_ = 0;
    std::unique_ptr<Run3D[]> runs_;
    int runCount_ = 0;
    Run3D skyRuns_[kMaxSideRuns];
    int skyRunCount_ = 0;
    Run3D waterRuns_[kMaxSideRuns];
    int waterRunCount_ = 0;
    TerrainDraw terrain_;
    bool hasTerrain_ = false;
    int rangeFirst_[kMaxRanges] = {}, rangeCount_[kMaxRanges] = {};
    std::vector<float> litFactors_; // r, g, b per material index; grows only when materials do
    Frame3D frame_;
};

} // namespace engine
