#pragma once
// Every texture the engine knows, by index (from 1) and by case-insensitive key. Loaded images, render
// surface pictures and font atlases all live here so the 2-D calls take any of them by index.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/image/AlphaOutline.h"

namespace engine {

// Owner ids: factories get positive ids; the engine's own textures use kEngineOwner.
constexpr int kEngineOwner = -1;

struct TextureEntry {
    bool used = false;
    bool placeholder = false;
    std::string key;
    int width = 0, height = 0;           // size of the stored picture
    int imageWidth = 0, imageHeight = 0; // size of the source image (pixel rectangles refer to it)
    uint32_t handle = 0;                 // back end's texture
    AlphaOutline outline;                // where the picture is not fully transparent
    bool opaque = false;                 // every texel is fully opaque
    int owner = 0;
};

class TextureRegistry {
  public:
    // Index of the key, 0 when unknown.
    int Find(const std::string& key) const;
    // Registers the key, replacing an existing texture of that key in place (same index). previousHandle
    // receives the replaced back-end texture (0 if none) for the caller to destroy.
    int Register(const TextureEntry& entry, uint32_t& previousHandle);
    const TextureEntry* Get(int index) const;
    // Removes the entry and returns its back-end texture; 0 when the index is not in use.
    uint32_t Remove(int index);
    int Live() const { return live_; }
    int CountOwned(int owner) const;
    // Indexes owned by owner (for a factory's DeleteAll).
    std::vector<int> OwnedBy(int owner) const;
    void Clear();

  private:
    static std::string Lower(const std::string& s);

    std::vector<TextureEntry> entries_; // entries_[i] is index i + 1
    std::vector<int> free_;
    std::unordered_map<std::string, int> byKey_;
    int live_ = 0;
};

} // namespace engine
