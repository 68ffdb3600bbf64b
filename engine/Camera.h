#pragma once
// The level's camera: it looks along +z; the game only moves it. The last camera made is the one the
// scene draws through; a render surface keeps its own (RenderSurface::GetCamera).

namespace engine {

class RenderSurface;

class Camera {
  public:
    Camera();
    ~Camera();
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    void SetPosition(float x, float y, float z);
    void SetLookAt(float fromX, float fromY, float fromZ, float toX, float toY, float toZ);
    // Degrees; z rolls the picture (the render surface's camera tilts the post-processed frame).
    void SetRotation(float x, float y, float z);
    void GetPosition(float& x, float& y, float& z) const;
    void GetRotation(float& x, float& y, float& z) const;
    // Position or rotation was set since the camera was made.
    bool WasPlaced() const { return placed_; }

  private:
    friend class RenderSurface;
    struct SurfaceTag {};
    explicit Camera(SurfaceTag); // a surface's camera: not the scene's

    float pos_[3] = {0, 0, 0};
    float rot_[3] = {0, 0, 0};
    bool placed_ = false;
    bool sceneCamera_ = true;
};

} // namespace engine
