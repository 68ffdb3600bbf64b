#pragma once
// The state every engine object shares: the current back end, the texture registry, input, the log, the
// clock, the 2-D batch and its blend state, fonts and material names. One per process; Engine resets it.
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/Backend.h"
#include "engine/core/FrameClock.h"
#include "engine/core/InputState.h"
#include "engine/core/Log.h"
#include "engine/core/TextureRegistry.h"
#include "engine/pad/Pads.h"
#include "engine/pad/VirtualPads.h"
#include "engine/render2d/Batch2D.h"
#include "engine/render2d/FontSet.h"

namespace engine {

struct EngineContext {
    VideoBackend backendKind = VideoBackend::OpenGL;
    std::unique_ptr<Backend> backend; // never null: a null back end until a display opens
    TextureRegistry textures;
    InputState input;
    Pads pads;
    VirtualPads virtualPads;
    Log log;
    FrameClock clock;
    Batch2D batch;
    FontSet fonts;
    std::string searchDirectory;
    std::unordered_map<std::string, int> materials; // lower-case key -> index
    int nextMaterial = 1;
    int nextOwner = 1;
    // Bumped whenever the back end changes: objects holding back-end handles check it before using them.
    int generation = 1;

    // 2-D state: the alpha preset's state and the state blending overrides it with.
    BatchState alphaState{};
    BatchState blendState{};
    int targetWidth = 0, targetHeight = 0; // the render target 2-D pixels refer to
    long long stretchedDraws = 0;          // pictures drawn out of their own proportions (Screen2D)
    int lastStretchedTexture = 0;
    uint32_t boundTarget = 0;

    // Frame bookkeeping of Engine.
    bool displayFps = false;
    float fps = 0;
    double fpsWindowStart = 0;
    int fpsFrames = 0;
    bool closePending = false;
    bool sizeChangePending = false; // the drawable's size changed since the game last asked
    bool vsync = true;              // asked of the next display opened
    int maxFps = 0;                 // 0: frames follow each other at once
    std::string applicationId;      // the window class of the next display opened
    std::chrono::steady_clock::time_point frameStart{}; // the frame cap counts from here
    std::string screenshotPath;                         // honoured at the next present
    std::vector<uint8_t> lastCapture;                   // RGBA, top row first
    int captureWidth = 0, captureHeight = 0;
    bool captureValid = false;
    // The frame kept on request (Engine::KeepNextFrame): an off-screen target holding its picture,
    // registered as a texture.
    bool keepNextFrame = false, keptValid = false;
    bool drawingOff = false; // frames are worked out but neither drawn nor presented (Engine::SetDrawing)
    uint32_t keptTarget = 0;
    int keptTexture = 0, keptWidth = 0, keptHeight = 0;
};

EngineContext& Ctx();
// Drops every object of the previous run and installs a fresh null back end.
void ResetContext();
// Replaces the back end (the registry is emptied: its textures belonged to the old one).
void InstallBackend(std::unique_ptr<Backend> backend);

// Removes a registry texture and frees its back-end texture.
void DestroyRegisteredTexture(int index);
// Makes a game path usable here: backslashes become '/', and a relative path is taken from the search
// directory when one is set.
std::string ResolvePath(const std::string& path);
std::string LowerKey(const std::string& key);

} // namespace engine
