#pragma once
// The drawing back end behind the engine objects: a window and GPU (OpenGL) or nothing at all (null).
// The engine objects keep all logical state themselves; a back end only turns calls into pixels.
//
// Frame model: 2-D work arrives as batches of triangles already sorted by the caller's order, one call per
// run of identical state. The 3-D scene (scene3d/) records its frame into a queue and submits it here in
// its own order (sky, opaque geometry with depth test, blended quads in call order) before the first 2-D
// batch, a render-target change or the present, whichever comes first.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Blending.h" // BlendFactor: GL-independent, the back end maps it

namespace engine {

class InputState;
class Log;
class Pads;
struct Frame3D;
struct TerrainVertex;

// One 2-D vertex: pixels from the top-left corner of the target, texture coordinates, colour as bytes
// r, g, b, a in memory order.
struct Vertex2D {
    float x, y, u, v;
    uint32_t rgba;
};

struct BatchState {
    uint32_t texture = 0; // back-end texture, 0 = plain colour
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::InvSrcAlpha;
    bool premultiply = false;        // the shader multiplies colour by alpha before blending
    bool ignoreTextureAlpha = false; // the texture counts as opaque; vertex alpha still blends
    bool opaqueTexture = false;      // every texel of the texture is opaque
    // Shifted copies summed in one adding pass: copy i reads the texture tapShift[i] further left (in
    // texture units along u) with its alpha scaled by tapWeight[i], only where u stays in [tapUMin,
    // tapUMax]. 0 taps: an ordinary draw.
    static constexpr int kMaxTaps = 4;
    int taps = 0;
    std::array<float, kMaxTaps> tapShift{}, tapWeight{};
    float tapUMin = 0, tapUMax = 1;
    // Above 0 the sum is added under a soft knee instead: it fills at most this share of the headroom
    // the unshifted copy leaves below white, so a bright picture brightens without burning to white;
    // copies shifted past the picture's side then repeat its edge column instead of ending there.
    float tapKnee = 0;
    // The sum is added onto the unshifted picture itself and the result replaces the pixels: the picture
    // and its glow in one opaque pass instead of a copy and an adding pass over it.
    bool tapsOntoPicture = false;

    bool operator==(const BatchState&) const = default;
};

// Window: a resizable window of width x height. Desktop: full screen at the desktop's own size, without a
// mode switch. Exclusive: the screen switched to width x height. In full screen, width x height is still
// the size of the window it returns to.
enum class WindowMode { Window, Desktop, Exclusive };

struct DisplayRequest {
    std::string title;
    int width = 0, height = 0;
    WindowMode mode = WindowMode::Window;
    float gamma = 1.0f;
    bool vsync = true;
    std::string applicationId = {}; // the window's class; empty: the window system's default
};

// What the window system said while events were pumped.
struct WindowEvents {
    bool closeRequested = false;
    bool sizeChanged = false;       // the drawable now has another size
    bool fullscreenToggled = false; // Alt+Enter: the key never reaches the input
};

struct BackendCounters {
    long long drawCalls = 0; // 2-D draw calls since the back end opened
    long long vertices = 0;
    int liveTextures = 0;
    int liveRenderTargets = 0;
    long long drawCalls3D = 0; // 3-D draw calls since the back end opened
    int liveBuffers = 0;       // 3-D vertex/index buffers alive (terrain meshes)
};

class Backend {
  public:
    virtual ~Backend() = default;

    virtual bool Open(const DisplayRequest& request, Log& log) = 0;
    virtual bool IsOpen() const = 0;
    virtual void DrawableSize(int& width, int& height) const = 0;
    virtual void WindowCentre(int& x, int& y) const = 0;
    virtual void ShowWindow() = 0;
    // Feeds window events to input, the pads' events to pads, and reports the rest.
    virtual WindowEvents PumpEvents(InputState& input, Pads& pads) = 0;
    // Switches between a window and full screen; false when it could not (the mode stays as it was).
    virtual bool SetWindowMode(WindowMode mode) {
        (void)mode;
        return false;
    }
    virtual WindowMode CurrentWindowMode() const { return WindowMode::Window; }
    virtual void SetRelativeMouse(bool on) = 0;
    // Moves the system pointer to the middle of the window's client area and gives that position in
    // window pixels; false when there is no pointer to move.
    virtual bool CentrePointer(int& x, int& y) {
        x = y = 0;
        return false;
    }
    virtual void ShowPointer(bool shown) { (void)shown; }

    // rgba: width * height * 4 bytes, top row first. Returns 0 on failure.
    virtual uint32_t CreateTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual void DestroyTexture(uint32_t texture) = 0;
    virtual int MaxTextureSize() const = 0;
    // A texture's pixels (RGBA, first row first) read back; false when the back end keeps none.
    virtual bool ReadTexture(uint32_t texture, int& width, int& height, std::vector<uint8_t>& rgba) {
        (void)texture;
        width = height = 0;
        rgba.clear();
        return false;
    }

    // An off-screen colour + depth target; colourTexture receives its picture as a texture.
    virtual uint32_t CreateRenderTarget(int width, int height, uint32_t& colourTexture) = 0;
    virtual void DestroyRenderTarget(uint32_t target) = 0;
    // 0 = the window.
    virtual void BindRenderTarget(uint32_t target, int width, int height) = 0;
    virtual void Clear() = 0;

    // Copies the window's current picture (width x height) into the target, top row first like a target
    // drawn in; false when the back end keeps no pictures.
    virtual bool CopyWindowTo(uint32_t target, int width, int height) {
        (void)target, (void)width, (void)height;
        return false;
    }

    virtual void DrawTriangles2D(const Vertex2D* vertices, int count, const BatchState& state) = 0;

    // Presents the frame. With capture set, the frame's pixels (RGBA, top row first) are read back
    // before the swap; false when nothing could be read.
    virtual bool Present(std::vector<uint8_t>* capture, int& width, int& height) = 0;

    virtual BackendCounters Counters() const = 0;

    // 3-D (backend/Frame3D.h): a static terrain mesh of triangles, and one recorded frame drawn into the
    // bound target. Returns 0 on failure.
    virtual uint32_t CreateTerrainMesh(const TerrainVertex* vertices, int vertexCount,
                                       const uint32_t* indices, int indexCount) = 0;
    virtual void DestroyTerrainMesh(uint32_t mesh) = 0;
    virtual void Submit3D(const Frame3D& frame) = 0;
};

} // namespace engine
