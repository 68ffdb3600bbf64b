#include "engine/MaterialFactory.h"

#include "engine/core/EngineContext.h"
#include "engine/scene3d/World3D.h"

namespace engine {

namespace {

void Put(float* out, float r, float g, float b, float a) {
    out[0] = r;
    out[1] = g;
    out[2] = b;
    out[3] = a;
}

// Only indexes the factory has handed out.
Material3D* Find(int material) {
    if (material <= 0 || material >= Ctx().nextMaterial) return nullptr;
    return &World3D().EditMaterial(material);
}

} // namespace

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

int MaterialFactory::CreateLightMaterial(const std::string& key, float r, float g, float b, float a,
                                         float power) {
    const int index = CreateMaterial(key);
    Material3D& m = World3D().EditMaterial(index);
    m = Material3D{};
    Put(m.ambient, r, g, b, a);
    Put(m.diffuse, r, g, b, a);
    m.power = power;
    return index;
}

void MaterialFactory::SetAmbient(int material, float r, float g, float b, float a) {
    if (Material3D* m = Find(material)) Put(m->ambient, r, g, b, a);
}
void MaterialFactory::SetDiffuse(int material, float r, float g, float b, float a) {
    if (Material3D* m = Find(material)) Put(m->diffuse, r, g, b, a);
}
void MaterialFactory::SetEmissive(int material, float r, float g, float b, float a) {
    if (Material3D* m = Find(material)) Put(m->emissive, r, g, b, a);
}
void MaterialFactory::SetSpecular(int material, float r, float g, float b, float a) {
    if (Material3D* m = Find(material)) Put(m->specular, r, g, b, a);
}
void MaterialFactory::SetPower(int material, float power) {
    if (Material3D* m = Find(material)) m->power = power;
}

} // namespace engine
