// The scene's meshes and projection (the render-surface half of Scene is in Scene.cpp).
#include <algorithm>

#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "engine/scene3d/World3D.h"

namespace engine {

Mesh* Scene::CreateBillboard(int texture, const std::string& name, float width, float height) {
    // The scene owns the mesh and the caller gets a borrowed pointer. It stays valid while meshes_
    // grows, because the vector moves the unique_ptrs and not the meshes, and ends with
    // DestroyMesh or DestroyAllMeshes.
    meshes_.push_back(std::unique_ptr<Mesh>(new Mesh(name, texture, width, height)));
    return meshes_.back().get();
}

Mesh* Scene::CreateMeshBuilder(const std::string& name) {
    meshes_.push_back(std::unique_ptr<Mesh>(new Mesh(name)));
    return meshes_.back().get();
}

void Scene::DestroyMesh(Mesh* mesh) {
    if (!mesh) return;
    // The pointer is only compared, so one that is not in the list removes nothing.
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
