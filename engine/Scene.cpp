#include "engine/Scene.h"

#include <algorithm>

#include "engine/Mesh.h"
#include "engine/RenderSurface.h"
#include "engine/core/EngineContext.h"

namespace engine {

Scene::Scene() = default;
Scene::~Scene() = default;

RenderSurface* Scene::CreateRenderSurface(int width, int height, bool) {
    EngineContext& c = Ctx();
    int screenW = 0, screenH = 0;
    c.backend->DrawableSize(screenW, screenH);
    if (width <= 0) width = screenW;
    if (height <= 0) height = screenH;
    const int maxSide = c.backend->MaxTextureSize();
    width = std::clamp(width, 1, maxSide);
    height = std::clamp(height, 1, maxSide);
    surfaces_.push_back(std::unique_ptr<RenderSurface>(new RenderSurface(width, height)));
    return surfaces_.back().get();
}

void Scene::DestroyRenderSurface(RenderSurface* surface) {
    std::erase_if(surfaces_,
                  [surface](const std::unique_ptr<RenderSurface>& s) { return s.get() == surface; });
}

} // namespace engine
