// The colour terms of materials (names and indexes are kept in TTVMaterialFactory.cpp).
#include "TTVMaterialFactory.h"
#include "core/EngineContext.h"
#include "scene3d/World3D.h"

namespace {

void Put(float* out, float r, float g, float b, float a) {
    out[0] = r;
    out[1] = g;
    out[2] = b;
    out[3] = a;
}

// Only indexes the factory has handed out.
tv::Material3D* Find(int material) {
    // Indexes start at 1, so 0 and negative values give null, as does anything from nextMaterial
    // upwards. With nextMaterial at 3, only 1 and 2 pass. The setters below test for that null and
    // ignore such an index.
    if (material <= 0 || material >= tv::Ctx().nextMaterial) return nullptr;
    return &tv::World3D().EditMaterial(material);
}

} // namespace

int TTVMaterialFactory::CreateLightMaterial(const std::string& key, float r, float g, float b, float a,
                                            float power) {
    const int index = CreateMaterial(key);
    tv::Material3D& m = tv::World3D().EditMaterial(index);
    // The whole record goes back to its defaults before the colours are put in, so emissive and
    // specular terms left in that slot do not carry over. Ambient and diffuse then share the one
    // colour given.
    m = tv::Material3D{};
    Put(m.ambient, r, g, b, a);
    Put(m.diffuse, r, g, b, a);
    m.power = power;
    return index;
}

void TTVMaterialFactory::SetAmbient(int material, float r, float g, float b, float a) {
    if (tv::Material3D* m = Find(material)) Put(m->ambient, r, g, b, a);
}
void TTVMaterialFactory::SetDiffuse(int material, float r, float g, float b, float a) {
    if (tv::Material3D* m = Find(material)) Put(m->diffuse, r, g, b, a);
}
void TTVMaterialFactory::SetEmissive(int material, float r, float g, float b, float a) {
    if (tv::Material3D* m = Find(material)) Put(m->emissive, r, g, b, a);
}
void TTVMaterialFactory::SetSpecular(int material, float r, float g, float b, float a) {
    if (tv::Material3D* m = Find(material)) Put(m->specular, r, g, b, a);
}
void TTVMaterialFactory::SetPower(int material, float power) {
    // Stored as given, without a range check; an index that Find rejects changes nothing.
    if (tv::Material3D* m = Find(material)) m->power = power;
}
