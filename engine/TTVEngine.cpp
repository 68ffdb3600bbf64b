/*
 * Drives the display, the frame and the clock through one shared context. An Init call builds the
 * backend from the kind chosen earlier, so SetVideoBackend has to come first. RenderToScreen
 * closes a frame: it flushes the batch, presents, writes a requested screenshot and then updates
 * the frame rate. The constructor and destructor both reset the context, so a second engine object
 * would wipe the state of the first.
 */
#include "TTVEngine.h"

#include <stb_image_write.h>

#include "EngineStats.h"
#include "backend/BackendFactory.h"
#include "backend/null/NullBackend.h"
#include "core/EngineContext.h"
#include "render2d/FpsOverlay.h"
#include "scene3d/World3D.h"

using tv::Ctx;

namespace {

// When the chosen backend cannot open, the null one takes its place, so later calls still have a
// backend to talk to, while the result tells the caller that the window failed. Target size and
// mouse mode come last because they must use the backend that was really installed.
bool OpenDisplay(const tv::DisplayRequest& request) {
    tv::EngineContext& c = Ctx();
    std::unique_ptr<tv::Backend> backend = tv::MakeBackend(c.backendKind);
    bool ok = backend->Open(request, c.log);
    if (!ok) {
        // Start-up goes on without a picture rather than stopping the game.
        c.log.Add("Nie mozna otworzyc okna - brak obrazu");
        backend = std::make_unique<tv::NullBackend>();
        backend->Open(request, c.log);
    }
    tv::InstallBackend(std::move(backend));
    c.backend->DrawableSize(c.targetWidth, c.targetHeight);
    c.backend->SetRelativeMouse(c.input.relative);
    return ok;
}

// The buffer needs at least w * h * 4 bytes: 640 x 480 takes 1228800. A shorter one is refused
// before the writer could read past its end.
bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h) {
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return false;
    return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

} // namespace

TTVEngine::TTVEngine() {
    tv::ResetContext();
}

TTVEngine::~TTVEngine() {
    tv::ResetContext();
}

void TTVEngine::SetVideoBackend(TVVideoBackend backend) {
    Ctx().backendKind = backend;
}
TVVideoBackend TTVEngine::GetVideoBackend() const {
    return Ctx().backendKind;
}
void TTVEngine::SetFixedFrameTime(float ms) {
    Ctx().clock.SetFixedFrameTime(ms);
}

void TTVEngine::SetStartSwitchA(bool) {}
void TTVEngine::SetStartSwitchB(bool) {}
void TTVEngine::SetStartSwitchC(int, int) {}
void TTVEngine::SetStartSwitchD(bool) {}
void TTVEngine::SetMenuValue(int) {}
void TTVEngine::SetAngleSystem(int) {}
void TTVEngine::SetSearchDirectory(const std::string& dir) {
    Ctx().searchDirectory = dir;
}

void TTVEngine::SetLogging(bool enabled, bool detailed, bool append) {
    Ctx().log.Configure(enabled, detailed, append);
}
void TTVEngine::SetDebugFile(const std::string& path) {
    Ctx().log.SetFile(tv::ResolvePath(path));
}
void TTVEngine::AddToLog(const std::string& line) {
    Ctx().log.Add(line);
}
void TTVEngine::DisplayFPS(bool on) {
    Ctx().displayFps = on;
}

bool TTVEngine::InitWindowed(const std::string& title, int width, int height) {
    tv::DisplayRequest r;
    r.title = title;
    r.width = width;
    r.height = height;
    return OpenDisplay(r);
}

bool TTVEngine::InitFullscreen(int width, int height, int, bool, bool, int, float gamma,
                               const std::string& title) {
    tv::DisplayRequest r;
    r.title = title;
    r.width = width;
    r.height = height;
    r.fullscreen = true;
    r.gamma = gamma;
    return OpenDisplay(r);
}

void TTVEngine::GetVideoMode(int& width, int& height, int& depth) const {
    Ctx().backend->DrawableSize(width, height);
    depth = 32;
}

void TTVEngine::GetWindowCentre(int& x, int& y) const {
    Ctx().backend->WindowCentre(x, y);
}

// Waiting 2-D draws go out first; left in the batch, they would appear on top of the cleared
// picture.
void TTVEngine::Clear() {
    tv::EngineContext& c = Ctx();
    c.batch.Flush();
    c.backend->Clear();
}

void TTVEngine::RenderToScreen() {
    tv::EngineContext& c = Ctx();
    if (c.boundTarget != 0) {
        // A surface left bound would swallow the frame: present the window.
        c.batch.Flush();
        // The flush above sends waiting draws to the surface they were meant for, so it has to
        // precede this switch to the window.
        c.backend->BindRenderTarget(0, 0, 0);
        c.boundTarget = 0;
        c.backend->DrawableSize(c.targetWidth, c.targetHeight);
    }
    if (c.displayFps) tv::DrawFpsOverlay(c.fps);
    c.batch.Flush();

    // The picture is read back only for a waiting screenshot or a kept last frame. Otherwise
    // Present gets a null pointer and captureValid turns false, which makes SaveScreenshot return
    // false.
    const bool capture = !c.screenshotPath.empty() || c.keepLastFrame;
    int w = 0, h = 0;
    c.captureValid = c.backend->Present(capture ? &c.lastCapture : nullptr, w, h) && capture;
    if (c.captureValid) {
        c.captureWidth = w;
        c.captureHeight = h;
    }
    if (!c.screenshotPath.empty()) {
        if (!c.captureValid || !WritePng(c.screenshotPath, c.lastCapture, w, h))
            c.log.Add("Nie mozna zapisac zrzutu ekranu: " + c.screenshotPath);
        // Cleared after a failure as well, so one request makes one attempt.
        c.screenshotPath.clear();
    }

    c.clock.FrameDone();
    ++c.fpsFrames;
    const double now = c.clock.Tick();
    // The rate is an average over at least 1000 ms: 61 frames in 1016 ms give 61 * 1000 / 1016,
    // about 60.04. Until the span is full, the previous value stands.
    if (now - c.fpsWindowStart >= 1000.0) {
        c.fps = static_cast<float>(c.fpsFrames * 1000.0 / (now - c.fpsWindowStart));
        c.fpsFrames = 0;
        c.fpsWindowStart = now;
    }
}

// Needs a frame already presented with KeepLastFrame on or a screenshot requested; it writes that
// stored picture and does not render a new one.
bool TTVEngine::SaveScreenshot(const std::string& pngPath) {
    const tv::EngineContext& c = Ctx();
    if (!c.captureValid) return false;
    return WritePng(pngPath, c.lastCapture, c.captureWidth, c.captureHeight);
}

void TTVEngine::RequestScreenshot(const std::string& pngPath) {
    Ctx().screenshotPath = pngPath;
}
void TTVEngine::KeepLastFrame(bool on) {
    Ctx().keepLastFrame = on;
}

double TTVEngine::GetTick() const {
    return Ctx().clock.Tick();
}
float TTVEngine::GetTimeElapsed() const {
    return Ctx().clock.Elapsed();
}
float TTVEngine::GetFPS() const {
    return Ctx().fps;
}

// A close event stays pending across further pumps until CloseRequested takes it.
void TTVEngine::DoEvents() {
    tv::EngineContext& c = Ctx();
    if (c.backend->PumpEvents(c.input)) c.closePending = true;
}

// Reading clears the flag, so the caller has to act on the first true.
bool TTVEngine::CloseRequested() {
    tv::EngineContext& c = Ctx();
    const bool pending = c.closePending;
    c.closePending = false;
    return pending;
}

void TTVEngine::ShowWindow() {
    Ctx().backend->ShowWindow();
}

TVEngineStats GetEngineStats() {
    const tv::EngineContext& c = Ctx();
    const tv::BackendCounters b = c.backend->Counters();
    TVEngineStats s;
    s.registeredTextures = c.textures.Live();
    s.backendTextures = b.liveTextures;
    s.renderTargets = b.liveRenderTargets;
    s.drawCalls2D = b.drawCalls;
    s.vertices2D = b.vertices;
    s.frames = c.clock.Frames();
    s.liveMeshes = tv::World3D().liveMeshes;
    s.backendBuffers = b.liveBuffers;
    s.drawCalls3D = b.drawCalls3D;
    return s;
}
