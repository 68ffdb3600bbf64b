#pragma once
// Shared pieces of the 3-D engine tests: a null back end that keeps the last submitted 3-D frame, and
// hand-made height maps.
#include <memory>
#include <string>
#include <vector>

#include "TTVEngine.h"
#include "backend/Frame3D.h"
#include "backend/null/NullBackend.h"
#include "core/EngineContext.h"
#include "formats/LandscapeFormat.h"

namespace engine3dtest {

// Copies what each Submit3D hands over, so a test sees the frame exactly as a GPU back end would.
class FrameKeepingBackend final : public tv::NullBackend {
  public:
    void Submit3D(const tv::Frame3D& frame) override {
        NullBackend::Submit3D(frame);
        vertices.assign(frame.vertices, frame.vertices + frame.vertexCount);
        runs.assign(frame.runs, frame.runs + frame.runCount);
        skyRuns.assign(frame.skyRuns, frame.skyRuns + frame.skyRunCount);
        waterRuns.assign(frame.waterRuns, frame.waterRuns + frame.waterRunCount);
        terrainChunks = frame.terrain ? frame.terrain->chunks : -1;
        ++frames;
    }
    std::vector<tv::Vertex3D> vertices;
    std::vector<tv::Run3D> runs, skyRuns, waterRuns;
    int terrainChunks = -1;
    int frames = 0;
};

// A null engine at 640 x 480 whose back end keeps the frames.
class Engine3D {
  public:
    Engine3D() {
        engine.SetVideoBackend(TVVideoBackend::Null);
        engine.InitWindowed("test", 640, 480);
        auto keeper = std::make_unique<FrameKeepingBackend>();
        tv::Log log;
        keeper->Open(tv::DisplayRequest{"test", 640, 480, false, 1.0f}, log);
        backend = keeper.get();
        tv::InstallBackend(std::move(keeper));
        tv::Ctx().targetWidth = 640;
        tv::Ctx().targetHeight = 480;
    }
    TTVEngine engine;
    FrameKeepingBackend* backend = nullptr;
};

inline std::vector<uint8_t> HeightMapBytes(uint32_t countX, uint32_t countZ, float spacingX, float spacingZ,
                                           const std::vector<float>& heights) {
    formats::Landscape land;
    land.countX = countX;
    land.countZ = countZ;
    land.spacingX = spacingX;
    land.spacingZ = spacingZ;
    land.heights = heights;
    return formats::EncodeLandscape(land);
}

} // namespace engine3dtest
