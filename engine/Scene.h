#pragma once
// The scene: the render surfaces and meshes (billboards, the sky box) it creates and owns, and the
// projection of the 3-D frame.
#include <memory>
#include <vector>

namespace engine {

class Mesh;
class RenderSurface;

class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A surface of width x height with colour and depth (0 for either: the screen's size; larger than the
    // GPU allows: clamped, so the caller sees the size it really got). The scene owns it until
    // DestroyRenderSurface or its own end.
    RenderSurface* CreateRenderSurface(int width, int height);
    void DestroyRenderSurface(RenderSurface* surface);

    // A camera-facing quad of width x height centred on its position (texture 0: none yet).
    Mesh* CreateBillboard(int texture, float width, float height);
    // An empty mesh to build on (the sky box).
    Mesh* CreateMeshBuilder();
    // Destroys a mesh this scene made; nullptr and unknown meshes are ignored.
    void DestroyMesh(Mesh* mesh);
    void DestroyAllMeshes();
    int MeshCount() const;
    // The scene's projection: vertical field of view in degrees and the far distance.
    void SetViewFrustum(float fovDegrees, float farDistance);

  private:
    std::vector<std::unique_ptr<RenderSurface>> surfaces_;
    std::vector<std::unique_ptr<Mesh>> meshes_;
};

} // namespace engine
