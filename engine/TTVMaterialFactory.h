#pragma once
// Materials by case-insensitive key (TTVGlobals::GetMat finds them). Lit materials come with the 3-D scene.
#include <string>

class TTVMaterialFactory {
  public:
    TTVMaterialFactory();
    ~TTVMaterialFactory();
    TTVMaterialFactory(const TTVMaterialFactory&) = delete;
    TTVMaterialFactory& operator=(const TTVMaterialFactory&) = delete;

    // Registers a plain material under key (an existing key keeps its index); returns the index.
    int CreateMaterial(const std::string& key);
    void DeleteAll();
};
