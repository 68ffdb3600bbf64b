#pragma once
// Materials by case-insensitive key (FindMaterial finds them) and their colour terms, which light the
// 3-D scene's billboards.
#include <string>

namespace engine {

class MaterialFactory {
  public:
    MaterialFactory();
    ~MaterialFactory();
    MaterialFactory(const MaterialFactory&) = delete;
    MaterialFactory& operator=(const MaterialFactory&) = delete;

    // Registers a plain material under key (an existing key keeps its index); returns the index.
    int CreateMaterial(const std::string& key);
    // A material lit by the scene's lights: ambient and diffuse (r, g, b, a), no emission, and the
    // specular power. Returns the index.
    int CreateLightMaterial(const std::string& key, float r, float g, float b, float a, float power);
    // Colour terms (components 0..1) of a material; an unknown index is ignored.
    void SetAmbient(int material, float r, float g, float b, float a);
    void SetDiffuse(int material, float r, float g, float b, float a);
    void SetEmissive(int material, float r, float g, float b, float a);
    void SetSpecular(int material, float r, float g, float b, float a);
    void SetPower(int material, float power);
    void DeleteAll();
};

// Index of a material by case-insensitive key; 0 when there is none.
int FindMaterial(const std::string& key);

} // namespace engine
