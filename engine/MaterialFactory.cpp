#include "engine/MaterialFactory.h"

#include "engine/core/EngineContext.h"
#include "engine/scene3d/World3D.h"

namespace engine {

MaterialFactory::MaterialFactory() = default;
MaterialFactory::~MaterialFactory() = default;

int MaterialFactory::CreateMaterial(const std::string& key) {
    EngineContext& c = Ctx();
    auto [it, inserted] = c.materials.try_emplace(LowerKey(key), c.nextMaterial);
    if (inserted) ++c.nextMaterial;
    return it->second;
}

void MaterialFactory::DeleteAll() {
    Ctx().materials.clear();
    World3D().materials.clear();
}

int FindMaterial(const std::string& key) {
    const auto& materials = Ctx().materials;
    auto it = materials.find(LowerKey(key));
    return it == materials.end() ? 0 : it->second;
}

} // namespace engine
