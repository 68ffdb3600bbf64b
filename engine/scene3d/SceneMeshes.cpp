// The scene's meshes and projection (the render-surface half of TTVScene is in TTVScene.cpp).
#include <algorithm>

#include "TTVMesh.h"
#include "TTVScene.h"
#include "scene3d/World3D.h"

TTVMesh* TTVScene::CreateBillboard(int texture, const std::string& name, float width, float height) {
    meshes_.push_back(std::unique_ptr<TTVMesh>(new TTVMesh(name, texture, width, height)));
    return meshes_.back().get();
}

TTVMesh* TTVScene::CreateMeshBuilder(const std::string& name) {
    meshes_.push_back(std::unique_ptr<TTVMesh>(new TTVMesh(name)));
    return meshes_.back().get();
}

void TTVScene::DestroyMesh(TTVMesh* mesh) {
    if (!mesh) return;
    std::erase_if(meshes_, [mesh](const std::unique_ptr<TTVMesh>& m) { return m.get() == mesh; });
}

void TTVScene::DestroyAllMeshes() {
    meshes_.clear();
}

int TTVScene::MeshCount() const {
    return static_cast<int>(meshes_.size());
}

void TTVScene::SetViewFrustum(float fovDegrees, float farDistance) {
    tv::World3DState& w = tv::World3D();
    w.fovDegrees = fovDegrees;
    w.farDistance = farDistance;
}
