/*
 * Drives the engine's life through one shared context. Settings are stored there, an Init call
 * opens a display and installs its back end, and after that each frame pumps events, draws and
 * ends in RenderToScreen. That last step flushes the 2-D batch, serves kept-frame and screenshot
 * requests, presents, and then paces and counts the frame. Window resizes and close requests are
 * latched as flags in the context until the game asks for them.
 */
#include "engine/Engine.h"

#include <stb_image_write.h>

#include <chrono>
#include <thread>

#include "engine/EngineStats.h"
#include "engine/backend/BackendFactory.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/EngineContext.h"
#include "engine/render2d/FpsOverlay.h"
#include "engine/scene3d/World3D.h"

namespace engine {

namespace {

// False means the requested display failed, not that the engine is unusable: a null back end is
// installed in its place, so later calls still have one to talk to.
bool OpenDisplay(DisplayRequest request) {
    EngineContext& c = Ctx();
    request.vsync = c.vsync;
    request.applicationId = c.applicationId;
    std::unique_ptr<Backend> backend = MakeBackend(c.backendKind);
    bool ok = backend->Open(request, c.log);
    if (!ok) {
        // Start-up goes on without a picture rather than stopping the game.
        c.log.Say(EngineMessage::WindowFailed);
        backend = std::make_unique<NullBackend>();
        backend->Open(request, c.log);
    }
    InstallBackend(std::move(backend));
    // Ownership has moved to the context, so from here on the back end is reached through it. A
    // new back end knows nothing of the mouse mode chosen earlier, hence the second call.
    c.backend->DrawableSize(c.targetWidth, c.targetHeight);
    c.backend->SetRelativeMouse(c.input.relative);
    return ok;
}

// Copies the frame about to be presented into the kept frame's target, made (again) at the frame's size.
void KeepFrame() {
    EngineContext& c = Ctx();
    int w = 0, h = 0;
    c.backend->DrawableSize(w, h);
    if (c.keptTarget != 0 && (w != c.keptWidth || h != c.keptHeight)) {
        c.textures.Remove(c.keptTexture); // its picture is the target's, freed with it
        c.backend->DestroyRenderTarget(c.keptTarget);
        c.keptTarget = 0;
        c.keptTexture = 0;
    }
    if (c.keptTarget == 0) {
        uint32_t colour = 0;
        c.keptTarget = c.backend->CreateRenderTarget(w, h, colour);
        if (c.keptTarget == 0) return;
        TextureEntry e;
        e.key = "#keptframe";
        e.width = e.imageWidth = c.keptWidth = w;
        e.height = e.imageHeight = c.keptHeight = h;
        e.handle = colour;
        e.owner = kEngineOwner;
        e.opaque = true; // a presented frame has no transparency
        uint32_t previous = 0;
        c.keptTexture = c.textures.Register(e, previous);
    }
    // A failed copy makes KeptFrame return 0 even though the target and texture exist.
    c.keptValid = c.backend->CopyWindowTo(c.keptTarget, w, h);
}

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h) {
    // The buffer must hold 4 bytes a pixel, 5,242,880 for 1280 by 1024. The product is formed in
    // size_t so that large sizes do not overflow an int.
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return false;
    return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

} // namespace

// The context is shared, so making a second Engine would wipe the state of a first one still in
// use.
Engine::Engine() {
    ResetContext();
}

Engine::~Engine() {
    ResetContext();
}

void Engine::SetVideoBackend(VideoBackend backend) {
    Ctx().backendKind = backend;
}
VideoBackend Engine::GetVideoBackend() const {
    return Ctx().backendKind;
}
void Engine::SetFixedFrameTime(float ms) {
    Ctx().clock.SetFixedFrameTime(ms);
}

void Engine::SetSearchDirectory(const std::string& dir) {
    Ctx().searchDirectory = dir;
}

void Engine::SetMessageLanguage(MessageLanguage language) {
    Ctx().log.SetLanguage(language);
}

void Engine::SetLogging(bool enabled, bool append) {
    Ctx().log.Configure(enabled, append);
}
void Engine::SetDebugFile(const std::string& path) {
    Ctx().log.SetFile(ResolvePath(path));
}
void Engine::AddToLog(const std::string& line) {
    Ctx().log.Add(line);
}
void Engine::DisplayFPS(bool on) {
    Ctx().displayFps = on;
}
void Engine::SetVsync(bool on) {
    // OpenDisplay copies this into its request, so set it before the Init call.
    Ctx().vsync = on;
}
void Engine::SetApplicationId(const std::string& id) {
    Ctx().applicationId = id;
}
void Engine::SetFrameRateCap(int fps) {
    // 0 stands for no cap; negative values are folded into it.
    Ctx().maxFps = fps > 0 ? fps : 0;
}

bool Engine::InitWindowed(const std::string& title, int width, int height) {
    return OpenDisplay({.title = title, .width = width, .height = height});
}

bool Engine::InitFullscreen(const std::string& title, int width, int height, float gamma) {
    return OpenDisplay(
        {.title = title, .width = width, .height = height, .mode = WindowMode::Exclusive, .gamma = gamma});
}

bool Engine::InitDesktopFullscreen(const std::string& title, int width, int height, float gamma) {
    return OpenDisplay(
        {.title = title, .width = width, .height = height, .mode = WindowMode::Desktop, .gamma = gamma});
}

bool Engine::ScreenSizeChanged() {
    EngineContext& c = Ctx();
    // Reading clears the flag, so several resizes between two calls are reported once.
    const bool changed = c.sizeChangePending;
    c.sizeChangePending = false;
    return changed;
}

void Engine::GetVideoMode(int& width, int& height, int& depth) const {
    Ctx().backend->DrawableSize(width, height);
    depth = 32;
}

void Engine::GetWindowCentre(int& x, int& y) const {
    Ctx().backend->WindowCentre(x, y);
}

void Engine::Clear() {
    EngineContext& c = Ctx();
    // Quads queued before the clear must reach the back end first, or they would appear on top of
    // the cleared picture.
    c.batch.Flush();
    if (!c.drawingOff) c.backend->Clear();
}

void Engine::SetDrawing(bool on) {
    EngineContext& c = Ctx();
    // Flushing comes before the switch, so quads already queued are handled under the setting they
    // were drawn with.
    c.batch.Flush();
    c.drawingOff = !on;
    c.batch.SetDiscarding(!on);
}

void Engine::RenderToScreen() {
    EngineContext& c = Ctx();
    if (c.boundTarget != 0) {
        // A surface left bound would swallow the frame: present the window.
        c.batch.Flush();
        c.backend->BindRenderTarget(0, 0, 0);
        c.boundTarget = 0;
        c.backend->DrawableSize(c.targetWidth, c.targetHeight);
    }
    // This return skips the present, the pacing and the frame count. A waiting screenshot or
    // kept-frame request stays pending until a frame is shown.
    if (c.drawingOff) {
        // Nothing was drawn, so nothing is shown and the frame's clock runs on into the next shown one.
        c.batch.Flush();
        ResetWorld3D();
        return;
    }
    // The overlay goes in before the flush, so it is part of the presented picture and of any kept
    // frame.
    if (c.displayFps) DrawFpsOverlay(c.fps);
    c.batch.Flush();
    // The copy is taken after the flush, when the picture is complete, and before it is presented.
    if (c.keepNextFrame) {
        c.keepNextFrame = false;
        KeepFrame();
    }

    const bool capture = !c.screenshotPath.empty();
    int w = 0, h = 0;
    // Pixels are requested only when a screenshot path is waiting. Any other presented frame marks
    // the capture invalid, so SaveScreenshot works only until the next present.
    c.captureValid = c.backend->Present(capture ? &c.lastCapture : nullptr, w, h) && capture;
    if (c.captureValid) {
        c.captureWidth = w;
        c.captureHeight = h;
    }
    if (!c.screenshotPath.empty()) {
        if (!c.captureValid || !WritePng(c.screenshotPath, c.lastCapture, w, h))
            c.log.Say(EngineMessage::ScreenshotFailed, c.screenshotPath);
        // The path is dropped even when writing failed, so a request is tried once.
        c.screenshotPath.clear();
    }

    double waitedMs = 0;
    const auto now = std::chrono::steady_clock::now();
    if (c.maxFps > 0) {
        // With a cap of 50 each frame's share is 20 ms: one that is done after 12 ms sleeps about
        // 8. The next share counts from the deadline, not from the moment of waking, so
        // oversleeping does not add up.
        const auto due = c.frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                            std::chrono::duration<double>(1.0 / c.maxFps));
        if (now < due) {
            std::this_thread::sleep_until(due);
            waitedMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - now).count();
        }
        // A frame that ran late starts the next share from now, not from the missed deadline.
        c.frameStart = now < due ? due : now;
    }
    c.clock.FrameDone(waitedMs);
    ++c.fpsFrames;
    const double tick = c.clock.Tick();
    // The rate is averaged over at least a second: 61 frames in 1016 ms give about 60.04. Until
    // the first window closes, the overlay shows the earlier value.
    if (tick - c.fpsWindowStart >= 1000.0) {
        c.fps = static_cast<float>(c.fpsFrames * 1000.0 / (tick - c.fpsWindowStart));
        c.fpsFrames = 0;
        c.fpsWindowStart = tick;
    }
}

bool Engine::SaveScreenshot(const std::string& pngPath) {
    const EngineContext& c = Ctx();
    if (!c.captureValid) return false;
    return WritePng(pngPath, c.lastCapture, c.captureWidth, c.captureHeight);
}

void Engine::RequestScreenshot(const std::string& pngPath) {
    Ctx().screenshotPath = pngPath;
}

void Engine::KeepNextFrame() {
    Ctx().keepNextFrame = true;
}

int Engine::KeptFrame() const {
    const EngineContext& c = Ctx();
    return c.keptValid ? c.keptTexture : 0;
}

double Engine::GetTick() const {
    return Ctx().clock.Tick();
}
float Engine::GetTimeElapsed() const {
    return Ctx().clock.Elapsed();
}

float Engine::GetFrameWorkMs() const {
    return Ctx().clock.WorkMs();
}

void Engine::DoEvents() {
    EngineContext& c = Ctx();
    // Input and pads close their old frame before the pump, so events arriving now count for the
    // new one.
    c.input.EndFrame();
    c.pads.state.EndFrame();
    const WindowEvents events = c.backend->PumpEvents(c.input, c.pads);
    // Only ever set here; the request waits, however many frames pass, until CloseRequested takes
    // it.
    if (events.closeRequested) c.closePending = true;
    if (events.fullscreenToggled) {
        // Either fullscreen mode toggles to a window, while a window goes to desktop fullscreen,
        // never to exclusive.
        const bool windowed = c.backend->CurrentWindowMode() == WindowMode::Window;
        if (c.backend->SetWindowMode(windowed ? WindowMode::Desktop : WindowMode::Window))
            c.backend->SetRelativeMouse(c.input.relative); // the pointer stays caught in the new window
    }
    if (events.sizeChanged) {
        c.sizeChangePending = true;
        // While a surface is bound, the target size is not overwritten with the window's;
        // RenderToScreen reads the window's size when it unbinds the surface.
        if (c.boundTarget == 0) c.backend->DrawableSize(c.targetWidth, c.targetHeight);
    }
}

bool Engine::CloseRequested() {
    EngineContext& c = Ctx();
    const bool pending = c.closePending;
    c.closePending = false;
    return pending;
}

void Engine::ShowWindow() {
    Ctx().backend->ShowWindow();
}

// Gathers one snapshot from the back end's counters, the texture registry, the clock and the 3-D
// world. It reads through the installed back end, so one must be present.
EngineStats GetEngineStats() {
    const EngineContext& c = Ctx();
    const BackendCounters b = c.backend->Counters();
    EngineStats s;
    s.registeredTextures = c.textures.Live();
    s.backendTextures = b.liveTextures;
    s.renderTargets = b.liveRenderTargets;
    s.drawCalls2D = b.drawCalls;
    s.vertices2D = b.vertices;
    s.frames = c.clock.Frames();
    s.liveMeshes = World3D().liveMeshes;
    s.backendBuffers = b.liveBuffers;
    s.drawCalls3D = b.drawCalls3D;
    s.triangles3D = World3D().trianglesSubmitted;
    s.stretchedDraws2D = c.stretchedDraws;
    s.lastStretchedTexture = c.lastStretchedTexture;
    return s;
}

} // namespace engine
