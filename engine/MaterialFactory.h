#pragma once
// Materials by case-insensitive key (FindMaterial finds them) and their colour terms, which light the
// 3-D scene's billboards and the terrain.
#include <string>

namespace engine {

// The colour terms of a material, components 0..1: the share of the ambient light and of the directional
// lights it reflects, and the light it gives off itself. The defaults are those of a mesh without one.
struct MaterialColours {
    float ambient[3] = {1, 1, 1};
    float diffuse[3] = {1, 1, 1};
    float emissive[3] = {0, 0, 0};
};

class MaterialFactory {
  public:
    MaterialFactory();
    ~MaterialFactory();
    MaterialFactory(const MaterialFactory&) = delete;
    MaterialFactory& operator=(const MaterialFactory&) = delete;

    // Registers a material under key with these colours (an existing key keeps its index and takes the
    // colours); returns the index.
    int CreateMaterial(const std::string& key, const MaterialColours& colours = {});
    void DeleteAll();
};

// Index of a material by case-insensitive key; 0 when there is none.
int FindMaterial(const std::string& key);

} // namespace engine
