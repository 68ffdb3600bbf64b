/*
 * Owns surfaces and meshes through unique pointers and hands out raw ones, which stay valid while
 * the vectors grow. The projection is not kept here but written straight into the shared World3D()
 * state.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Mesh.h"
#include "engine/RenderSurface.h"
#include "engine/core/EngineContext.h"
#include "engine/scene3d/World3D.h"

namespace engine {

Scene::Scene() = default;
// Defined here because destroying the unique pointers needs the complete Mesh and RenderSurface
// types.
Scene::~Scene() = default;

RenderSurface* Scene::CreateRenderSurface(int width, int height) {
    EngineContext& c = Ctx();
    int screenW = 0, screenH = 0;
    c.backend->DrawableSize(screenW, screenH);
    if (width <= 0) width = screenW;
    if (height <= 0) height = screenH;
    const int maxSide = c.backend->MaxTextureSize();
    // The lower bound of 1 also covers a screen that reports a size of 0.
    width = std::clamp(width, 1, maxSide);
    height = std::clamp(height, 1, maxSide);
    // The constructor is private with Scene as friend, so std::make_unique could not call it.
    surfaces_.push_back(std::unique_ptr<RenderSurface>(new RenderSurface(width, height)));
    return surfaces_.back().get();
}

void Scene::DestroyRenderSurface(RenderSurface* surface) {
    // A pointer this scene does not own matches nothing.
    std::erase_if(surfaces_,
                  [surface](const std::unique_ptr<RenderSurface>& s) { return s.get() == surface; });
}

Mesh* Scene::CreateBillboard(int texture, float width, float height) {
    meshes_.push_back(std::unique_ptr<Mesh>(new Mesh(texture, width, height)));
    return meshes_.back().get();
}

Mesh* Scene::CreateMeshBuilder() {
    meshes_.push_back(std::unique_ptr<Mesh>(new Mesh()));
    return meshes_.back().get();
}

void Scene::DestroyMesh(Mesh* mesh) {
    if (!mesh) return;
    std::erase_if(meshes_, [mesh](const std::unique_ptr<Mesh>& m) { return m.get() == mesh; });
}

void Scene::DestroyAllMeshes() {
    meshes_.clear();
}

int Scene::MeshCount() const {
    return static_cast<int>(meshes_.size());
}

void Scene::SetViewFrustum(float fovDegrees, float farDistance) {
    World3DState& w = World3D();
    w.fovDegrees = fovDegrees;
    w.farDistance = farDistance;
}

} // namespace engine
