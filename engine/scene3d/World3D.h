#pragma once
// The 3-D state the engine objects share: the frame being recorded, the scene camera and projection,
// fog, lights and material terms. One per process, next to the engine context; ResetWorld3D empties it.
#include <array>
#include <memory>
#include <vector>

#include "engine/backend/Frame3D.h"
#include "engine/scene3d/DrawRecord.h"
#include "engine/scene3d/ViewMath.h"

namespace engine {

class Camera;
class FrameBuilder;
class RenderSurface;

struct World3DState {
    World3DState();
    ~World3DState();

    FrameRecorder recorder;
    std::unique_ptr<FrameBuilder> builder;

    Camera* sceneCamera = nullptr;               // the level's camera (the last one made)
    const RenderSurface* boundSurface = nullptr; // drawing goes into this surface
    float fovDegrees = 45, farDistance = 1000;   // the scene's projection

    bool fogOn = false;
    float fogStart = 60, fogEnd = 100;
    float fogColour[3] = {1, 1, 1};

    static constexpr int kMaxLights = 8;
    std::array<Light3D, kMaxLights> lights{};
    int lightCount = 0;

    // Material terms by material index (index 0 and unknown indexes: the default material).
    std::vector<Material3D> materials;
    const Material3D& MaterialAt(int index) const;
    Material3D& EditMaterial(int index);

    int liveMeshes = 0;
    long long trianglesSubmitted = 0; // 3-D triangles handed to the back end since the display opened
    long long submittedFrames = 0;
    bool toldDropped = false;
};

World3DState& World3D();
void ResetWorld3D();

// Draws the recorded 3-D frame into the bound target and starts a new one. Called before anything else
// reaches the target (a 2-D batch, a target change, a clear or the present).
void SubmitPending3D();
// Drops the recorded 3-D frame unseen (a frame run with drawing off).
void DiscardPending3D();

// The scene camera's view for a target of the given size.
ViewMatrices SceneView(int width, int height);

} // namespace engine
