#include "engine/core/EngineContext.h"

#include "platform/GamePaths.h"

#include <cctype>

#include "engine/backend/null/NullBackend.h"
#include "engine/scene3d/World3D.h"

namespace engine {

EngineContext& Ctx() {
    static EngineContext* context = [] {
        auto* c = new EngineContext; // never destroyed: engine objects may outlive static destruction order
        c->backend = std::make_unique<NullBackend>();
        c->batch.Attach(c->backend.get());
        return c;
    }();
    return *context;
}

void InstallBackend(std::unique_ptr<Backend> backend) {
    EngineContext& c = Ctx();
    c.batch.Discard();
    c.fonts.Clear();
    c.textures.Clear();
    c.backend = std::move(backend);
    c.batch.Attach(c.backend.get());
    c.boundTarget = 0;
    // The kept frame's target and texture went with the old back end and registry.
    c.keepNextFrame = c.keptValid = false;
    c.keptTarget = 0;
    c.keptTexture = c.keptWidth = c.keptHeight = 0;
    ++c.generation;
}

void ResetContext() {
    EngineContext& c = Ctx();
    InstallBackend(std::make_unique<NullBackend>());
    c.backendKind = VideoBackend::OpenGL;
    c.input.Reset();
    c.virtualPads.DetachAll();
    c.pads.Stop();
    c.log.Reset();
    c.clock.Reset();
    c.searchDirectory.clear();
    c.materials.clear();
    c.nextMaterial = 1;
    c.alphaState = BatchState{};
    c.blendState = BatchState{};
    c.targetWidth = c.targetHeight = 0;
    c.displayFps = false;
    c.vsync = true;
    c.maxFps = 0;
    c.frameStart = {};
    c.fps = 0;
    c.fpsWindowStart = 0;
    c.fpsFrames = 0;
    c.closePending = false;
    c.sizeChangePending = false;
    c.screenshotPath.clear();
    c.lastCapture.clear();
    c.captureWidth = c.captureHeight = 0;
    c.captureValid = false;
    ResetWorld3D();
}

void DestroyRegisteredTexture(int index) {
    EngineContext& c = Ctx();
    const TextureEntry* e = c.textures.Get(index);
    if (!e) return;
    // A pending batch may still refer to it.
    c.batch.Flush();
    const uint32_t handle = c.textures.Remove(index);
    if (handle) c.backend->DestroyTexture(handle);
}

std::string ResolvePath(const std::string& path) {
    // An absolute path names a host file as it is (its folders may hold backslashes); a relative one is a
    // game path, mapped and put below the search folder, which is itself left as the host gave it.
    if (path.empty() || path[0] == '/') return path;
    const std::string& dir = Ctx().searchDirectory;
    return dir.empty() ? platform::NativePath(path) : platform::GameFile(dir, path);
}

std::string LowerKey(const std::string& key) {
    std::string out(key);
    for (char& ch : out)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

} // namespace engine
