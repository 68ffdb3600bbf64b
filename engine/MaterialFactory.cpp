/*
 * Maps lower-cased keys to material indices in the engine context, while the colours live in the
 * 3-D world state under the same index.
 */
#include "engine/MaterialFactory.h"

#include <algorithm>

#include "engine/core/EngineContext.h"
#include "engine/scene3d/World3D.h"

namespace engine {

MaterialFactory::MaterialFactory() = default;
MaterialFactory::~MaterialFactory() = default;

int MaterialFactory::CreateMaterial(const std::string& key, const MaterialColours& colours) {
    EngineContext& c = Ctx();
    // An existing key keeps its index, and only a new one uses up a number.
    auto [it, inserted] = c.materials.try_emplace(LowerKey(key), c.nextMaterial);
    if (inserted) ++c.nextMaterial;
    Material3D& m = World3D().EditMaterial(it->second);
    std::copy_n(colours.ambient, 3, m.ambient);
    std::copy_n(colours.diffuse, 3, m.diffuse);
    std::copy_n(colours.emissive, 3, m.emissive);
    return it->second;
}

void MaterialFactory::DeleteAll() {
    Ctx().materials.clear();
    // Keys and colours are cleared together; nextMaterial is not reset here, so numbering carries
    // on.
    World3D().materials.clear();
}

int FindMaterial(const std::string& key) {
    const auto& materials = Ctx().materials;
    auto it = materials.find(LowerKey(key));
    return it == materials.end() ? 0 : it->second;
}

} // namespace engine
