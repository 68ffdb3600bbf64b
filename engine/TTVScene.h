#pragma once
// The scene: quality presets and the objects it creates (render surfaces now; meshes, billboards, sky box,
// landscape, lights and camera join it with the 3-D frame).
#include <memory>
#include <string>
#include <vector>

class TTVMesh;
class TTVRenderSurface;

class TTVScene {
  public:
    TTVScene();
    ~TTVScene();
    TTVScene(const TTVScene&) = delete;
    TTVScene& operator=(const TTVScene&) = delete;

    // Presets passed as small integers; kept, with no visible effect yet.
    void SetQualityA(int value) { qualityA_ = value; }
    void SetQualityB(int value) { qualityB_ = value; }
    void SetQualityC(int value) { qualityC_ = value; }
    void SetDetailQuality(int value) { detailQuality_ = value; }
    int GetQualityA() const { return qualityA_; }
    int GetQualityB() const { return qualityB_; }
    int GetQualityC() const { return qualityC_; }
    int GetDetailQuality() const { return detailQuality_; }

    // A surface of width x height (0 for either: the screen's size; larger than the GPU allows: clamped,
    // so the caller sees the size it really got). The scene owns it until DestroyRenderSurface or its own
    // end.
    TTVRenderSurface* CreateRenderSurface(int width, int height, bool withDepth = true);
    void DestroyRenderSurface(TTVRenderSurface* surface);

    // A camera-facing quad of width x height centred on its position (texture 0: none yet).
    TTVMesh* CreateBillboard(int texture, const std::string& name, float width, float height);
    // An empty mesh to build on (the sky box).
    TTVMesh* CreateMeshBuilder(const std::string& name);
    // Destroys a mesh this scene made; nullptr and unknown meshes are ignored.
    void DestroyMesh(TTVMesh* mesh);
    void DestroyAllMeshes();
    int MeshCount() const;
    // The scene's projection: vertical field of view in degrees and the far distance.
    void SetViewFrustum(float fovDegrees, float farDistance);

  private:
    std::vector<std::unique_ptr<TTVRenderSurface>> surfaces_;
    std::vector<std::unique_ptr<TTVMesh>> meshes_;
    int qualityA_ = 0, qualityB_ = 0, qualityC_ = 0, detailQuality_ = 0;
};
