#pragma once
// SDL2 window with an OpenGL 3.3 core context (libepoxy). One shader program and one streaming vertex
// buffer draw every 2-D batch.
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/backend/Backend.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Gl3DRenderer;

class GlBackend final : public Backend {
  public:
    GlBackend();
    ~GlBackend() override;
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    bool Open(const DisplayRequest& request, Log& log) override;
    bool IsOpen() const override { return context_ != nullptr; }
    void DrawableSize(int& width, int& height) const override;
    void WindowCentre(int& x, int& y) const override;
    void ShowWindow() override;
    WindowEvents PumpEvents(InputState& input, Pads& pads) override;
    bool SetWindowMode(WindowMode mode) override;
    WindowMode CurrentWindowMode() const override { return mode_; }
    void SetRelativeMouse(bool on) override;
    bool CentrePointer(int& x, int& y) override;
    void ShowPointer(bool shown) override;

    uint32_t CreateTexture(int width, int height, const uint8_t* rgba) override;
    void DestroyTexture(uint32_t texture) override;
    int MaxTextureSize() const override { return maxTextureSize_; }
    bool ReadTexture(uint32_t texture, int& width, int& height, std::vector<uint8_t>& rgba) override;

    uint32_t CreateRenderTarget(int width, int height, uint32_t& colourTexture) override;
    void DestroyRenderTarget(uint32_t target) override;
    void BindRenderTarget(uint32_t target, int width, int height) override;
    void Clear() override;

    bool CopyWindowTo(uint32_t target, int width, int height) override;
    void DrawTriangles2D(const Vertex2D* vertices, int count, const BatchState& state) override;
    bool Present(std::vector<uint8_t>* capture, int& width, int& height) override;
    BackendCounters Counters() const override;

    uint32_t CreateTerrainMesh(const TerrainVertex* vertices, int vertexCount, const uint32_t* indices,
                               int indexCount) override;
    void DestroyTerrainMesh(uint32_t mesh) override;
    void Submit3D(const Frame3D& frame) override;

  private:
    // GlWindowMode.cpp: the window in the mode asked for, and the screen's gamma while it is full.
    bool CreateWindow(const DisplayRequest& request, Log& log);
    // The display mode nearest exclusiveWidth_ x exclusiveHeight_ for the window's full screen; false
    // (logged) when there is none.
    bool ChooseExclusiveMode();
    void ApplyGamma();
    // True for the Alt+Enter key event (the key-down and its key-up), which toggles instead of typing.
    bool TakeFullscreenKey(const SDL_Event& e);

    struct Target {
        uint32_t colour = 0;
        uint32_t depth = 0;
        int width = 0, height = 0;
    };

    struct Program2D {
        uint32_t id = 0;
        int scale = -1, offset = -1, ignoreAlpha = -1, premultiply = -1;
        int byAlpha = -1, texSize = -1, tapShift = -1, tapWeight = -1, uRange = -1, tapKnee = -1;
        int ontoPicture = -1;
    };

    bool CreatePipeline(Log& log);
    bool MakeTarget(int width, int height, uint32_t& fbo, Target& target);
    void FreeTarget(uint32_t& fbo, Target& target);
    void DrawIntoWindow(const Frame3D& frame);
    void ResolveClear(bool colour, bool depth);
    bool TextureSize(uint32_t texture, int& width, int& height) const;
    static bool WholeTexelShifts(const BatchState& state, int texW);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlStarted_ = false;
    WindowMode mode_ = WindowMode::Window;
    int exclusiveWidth_ = 0, exclusiveHeight_ = 0; // the mode an exclusive screen switches to
    int windowWidth_ = 0, windowHeight_ = 0;       // the window that leaving full screen returns to
    float gamma_ = 1.0f;
    Log* log_ = nullptr;      // the engine's, which outlives the back end
    bool enterTaken_ = false; // the Return of an Alt+Enter is down: its release is not input either
    int reportedWidth_ = 0, reportedHeight_ = 0; // the drawable size last reported
    int maxTextureSize_ = 2048;
    Program2D general_, copy_, colour_, taps_, wholeTaps_;
    uint32_t vao_ = 0, vbo_ = 0, white_ = 0, nearestSampler_ = 0;
    bool pendingColourClear_ = false, pendingDepthClear_ = false;
    int targetWidth_ = 0, targetHeight_ = 0;
    bool targetIsWindow_ = true;
    uint32_t boundFbo_ = 0;
    std::unordered_map<uint32_t, std::pair<int, int>> textures_; // width, height
    std::unordered_map<uint32_t, Target> targets_;
    Target windowScene_; // where 3-D meant for the depth-less window is drawn
    uint32_t windowSceneFbo_ = 0;
    BackendCounters counters_;
    std::unique_ptr<Gl3DRenderer> renderer3d_; // null when its shaders failed: no 3-D, 2-D still works
};

} // namespace engine
