/*
 * Hands out material numbers by lower-cased key in the shared context.
 */
#include "TTVMaterialFactory.h"

#include "core/EngineContext.h"
#include "scene3d/World3D.h"

TTVMaterialFactory::TTVMaterialFactory() = default;
TTVMaterialFactory::~TTVMaterialFactory() = default;

int TTVMaterialFactory::CreateMaterial(const std::string& key) {
    tv::EngineContext& c = tv::Ctx();
    // The counter moves on only for a new key, so repeats use up no number.
    auto [it, inserted] = c.materials.try_emplace(tv::LowerKey(key), c.nextMaterial);
    if (inserted) ++c.nextMaterial;
    return it->second;
}

// Clears both tables together; the counter keeps running.
void TTVMaterialFactory::DeleteAll() {
    tv::Ctx().materials.clear();
    tv::World3D().materials.clear();
}
