/*
 * Holds the process-wide 3-D state and turns the recorded objects into a frame for the back end.
 * Submission picks the view of the bound target, has the builder make the frame from the recorder
 * and the shared state, hands it over and empties the recorder. The view starts from the scene
 * camera and projection, and a bound render surface then overrides the parts it has set. SceneView
 * leaves out those overrides.
 */
#include "engine/scene3d/World3D.h"

#include "engine/Camera.h"
#include "engine/RenderSurface.h"
#include "engine/core/EngineContext.h"
#include "engine/scene3d/FrameBuilder.h"

namespace engine {
namespace {

constexpr float kDefaultFov = 45, kDefaultFar = 1000;

void Place(const Camera& camera, ViewParams& v) {
    camera.GetPosition(v.pos[0], v.pos[1], v.pos[2]);
    camera.GetRotation(v.rot[0], v.rot[1], v.rot[2]);
}

// Without a scene camera the view stays at the origin looking along +z. A target with no width or
// height gets aspect 1, which avoids dividing by zero.
ViewParams SceneParams(int width, int height) {
    const World3DState& w = World3D();
    ViewParams v;
    if (w.sceneCamera) Place(*w.sceneCamera, v);
    v.fovDegrees = w.fovDegrees;
    v.farDistance = w.farDistance;
    v.aspect = width > 0 && height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    return v;
}

// The view of the bound target: a render surface looks through its own camera and projection once the
// game has set them.
ViewParams TargetParams(int width, int height) {
    const World3DState& w = World3D();
    ViewParams v = SceneParams(width, height);
    const RenderSurface* s = w.boundSurface;
    if (!s) return v;
    // The shown aspect has to be settled before the frustum's scale multiplies it: a shown aspect
    // of 2 with a scale of 0.5 ends as 1. A surface without a shown aspect keeps the target's
    // width / height.
    if (s->ShownAspect() > 0) v.aspect = s->ShownAspect();
    if (s->ViewCamera().WasPlaced()) Place(s->ViewCamera(), v);
    float fov = 0, farDistance = 0, aspectScale = 1;
    if (s->GetViewFrustum(fov, farDistance, aspectScale)) {
        v.fovDegrees = fov;
        v.farDistance = farDistance;
        if (aspectScale > 0) v.aspect *= aspectScale;
    }
    return v;
}

} // namespace

World3DState::World3DState() : builder(std::make_unique<FrameBuilder>()) {}
World3DState::~World3DState() = default;

const Material3D& World3DState::MaterialAt(int index) const {
    static const Material3D kDefault{};
    // Index 0 gets the default even when the vector has an entry there, because EditMaterial
    // creates slot 0 merely as a by-product of growing.
    if (index > 0 && static_cast<size_t>(index) < materials.size())
        return materials[static_cast<size_t>(index)];
    return kDefault;
}

Material3D& World3DState::EditMaterial(int index) {
    static Material3D scratch;
    // Writes through an index of 0 or below land in a scratch object that is reset on each such
    // call, so they never reach MaterialAt.
    if (index <= 0) return scratch = Material3D{};
    // Index 5 on an empty table makes six entries, 0 to 5, with the gaps at default values.
    // Growing can move the entries, so a reference from an earlier call must not be kept across
    // this one.
    if (static_cast<size_t>(index) >= materials.size()) materials.resize(static_cast<size_t>(index) + 1);
    return materials[static_cast<size_t>(index)];
}

World3DState& World3D() {
    static World3DState* state = new World3DState; // never destroyed, like the engine context
    return *state;
}

// The scene camera, the builder, the mesh count, the totals and toldDropped keep their values.
// Light entries stay in the array too, but a count of 0 takes them out of use.
void ResetWorld3D() {
    World3DState& w = World3D();
    w.recorder.Clear();
    w.boundSurface = nullptr;
    w.fovDegrees = kDefaultFov;
    w.farDistance = kDefaultFar;
    w.fogOn = false;
    w.fogStart = 60;
    w.fogEnd = 100;
    w.fogColour[0] = w.fogColour[1] = w.fogColour[2] = 1;
    w.lightCount = 0;
    w.materials.clear();
}

ViewMatrices SceneView(int width, int height) {
    return MakeView(SceneParams(width, height));
}

void DiscardPending3D() {
    World3D().recorder.Clear();
}

void SubmitPending3D() {
    World3DState& w = World3D();
    // With nothing recorded the back end is not touched, so callers can submit before every target
    // change without checking first.
    if (w.recorder.Count() == 0) return;
    EngineContext& c = Ctx();
    if (w.recorder.Dropped() > 0) {
        // Once per run: the frame is simply fuller than it should be.
        if (!w.toldDropped) c.log.Say(EngineMessage::TooMany3DObjects, std::to_string(w.recorder.Dropped()));
        w.toldDropped = true;
    }
    BuildInputs in;
    in.textures = &c.textures;
    in.backend = c.backend.get();
    in.generation = c.generation;
    in.seconds = c.clock.Tick() / 1000.0;
    in.view = TargetParams(c.targetWidth, c.targetHeight);
    const Frame3D& frame = w.builder->Build(w.recorder, w, in);
    long long indices = 0;
    // Terrain is optional; the null test in the loop condition leaves the index count at 0 without
    // it.
    for (int i = 0; frame.terrain && i < frame.terrain->chunks; ++i)
        indices += frame.terrain->chunkCount[i];
    // Plain vertices and terrain indices both come three to a triangle: 300 vertices and 600
    // indices add 300.
    w.trianglesSubmitted += (frame.vertexCount + indices) / 3;
    c.backend->Submit3D(frame);
    // Clearing waits until the frame has been built and submitted; a second call then stops at the
    // count test above.
    w.recorder.Clear();
    ++w.submittedFrames;
}

} // namespace engine
