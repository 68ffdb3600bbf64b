#pragma once
// An off-screen picture the frame can be drawn into (post-processing): colour plus depth. Its colour is a
// registered texture, so the 2-D calls can draw it (GetTexture) like any loaded image.
#include "engine/Camera.h"

namespace engine {

class Scene;

class RenderSurface {
  public:
    ~RenderSurface();
    RenderSurface(const RenderSurface&) = delete;
    RenderSurface& operator=(const RenderSurface&) = delete;

    // Made, with its picture, by the back end in use.
    bool Ready() const { return target_ != 0 && width_ > 0 && height_ > 0 && GetTexture() != 0; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    // Drawing goes here (3-D and 2-D) until EndRender; clear empties it to opaque black first.
    void StartRender(bool clear);
    void EndRender();
    // Texture index of the picture, for Screen2D.
    int GetTexture() const;

    // Projection of the 3-D drawing that goes into this surface: vertical field of view in degrees, far
    // distance, and a factor on the surface's own width / height ratio (1 keeps it).
    void SetViewFrustum(float fovDegrees, float farDistance, float aspectScale);
    // False until SetViewFrustum was called (the scene's projection applies then).
    bool GetViewFrustum(float& fovDegrees, float& farDistance, float& aspectScale) const;
    // The picture is shown stretched to this width / height ratio (drawn smaller than the screen and scaled
    // up once): its 3-D keeps the shape it is shown at. 0: the surface's own.
    void SetShownAspect(float aspect) { shownAspect_ = aspect > 0 ? aspect : 0; }
    float ShownAspect() const { return shownAspect_; }
    // The surface's own camera: once placed, the 3-D drawing into the surface looks through it (its z
    // rotation rolls the picture); until then through the scene's camera.
    Camera* GetCamera() { return &camera_; }
    const Camera& ViewCamera() const { return camera_; }

  private:
    friend class Scene;
    RenderSurface(int width, int height);

    int width_ = 0, height_ = 0;
    unsigned target_ = 0;
    int texture_ = 0;
    int generation_ = 0;
    bool active_ = false;
    Camera camera_{Camera::SurfaceTag{}};
    float fov_ = 0, far_ = 0, aspectScale_ = 1;
    float shownAspect_ = 0;
    bool frustumSet_ = false;
};

} // namespace engine
