#pragma once
// Shared pieces of the 3-D engine tests: a null back end that keeps the last submitted 3-D frame, and
// hand-made height maps.
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/Frame3D.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/EngineContext.h"
#include "engine/formats/LandscapeFormat.h"
#include "engine_test_support.h"

namespace engine3dtest {

// Copies what each Submit3D hands over, so a test sees the frame exactly as a GPU back end would.
class FrameKeepingBackend final : public engine::NullBackend {
  public:
    void Submit3D(const engine::Frame3D& frame) override {
        NullBackend::Submit3D(frame);
        vertices.assign(frame.vertices, frame.vertices + frame.vertexCount);
        runs.assign(frame.runs, frame.runs + frame.runCount);
        skyRuns.assign(frame.skyRuns, frame.skyRuns + frame.skyRunCount);
        waterRuns.assign(frame.waterRuns, frame.waterRuns + frame.waterRunCount);
        terrainChunks = frame.terrain ? frame.terrain->chunks : -1;
        ++frames;
    }
    std::vector<engine::Vertex3D> vertices;
    std::vector<engine::Run3D> runs, skyRuns, waterRuns;
    int terrainChunks = -1;
    int frames = 0;
};

// A null engine at 640 x 480 whose back end keeps the frames.
class Engine3D {
  public:
    Engine3D() {
        engine.SetVideoBackend(engine::VideoBackend::Null);
        engine.InitWindowed("test", 640, 480);
        backend = enginetest::InstallTestBackend<FrameKeepingBackend>(640, 480);
    }
    engine::Engine engine;
    FrameKeepingBackend* backend = nullptr;
};

inline std::vector<uint8_t> HeightMapBytes(uint32_t countX, uint32_t countZ, float spacingX, float spacingZ,
                                           const std::vector<float>& heights) {
    engine::formats::Landscape land;
    land.countX = countX;
    land.countZ = countZ;
    land.spacingX = spacingX;
    land.spacingZ = spacingZ;
    land.heights = heights;
    return engine::formats::EncodeLandscape(land);
}

} // namespace engine3dtest
