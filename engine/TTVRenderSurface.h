#pragma once
// An off-screen picture the frame can be drawn into (post-processing): colour plus depth. Its colour is a
// registered texture, so the 2-D calls can draw it (GetTexture) like any loaded image.

class TTVScene;

class TTVRenderSurface {
  public:
    ~TTVRenderSurface();
    TTVRenderSurface(const TTVRenderSurface&) = delete;
    TTVRenderSurface& operator=(const TTVRenderSurface&) = delete;

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    // Drawing goes here (3-D and 2-D) until EndRender; clear empties it to opaque black first.
    void StartRender(bool clear);
    void EndRender();
    // Texture index of the picture, for TTVScreen2DImmediate.
    int GetTexture() const;

  private:
    friend class TTVScene;
    TTVRenderSurface(int width, int height);

    int width_ = 0, height_ = 0;
    unsigned target_ = 0;
    int texture_ = 0;
    int generation_ = 0;
    bool active_ = false;
};
