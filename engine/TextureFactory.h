#pragma once
// Loads images into the engine's texture registry under case-insensitive keys. Two factories share the
// one registry (the base set and the level set); each deletes only what it loaded.
#include <cstdint>
#include <string>

namespace engine {

class TextureFactory {
  public:
    TextureFactory();
    ~TextureFactory();
    TextureFactory(const TextureFactory&) = delete;
    TextureFactory& operator=(const TextureFactory&) = delete;

    // Pictures loaded from now on are halved in each side (reduced detail), or kept at full size.
    void SetHalfSize(bool half);
    // From now on this factory decodes at most `pixels` pixels in all (0: no cap); a picture that would
    // pass the cap is refused from its header, logged with its path, and draws as the placeholder.
    void SetPixelBudget(long long pixels);
    // .dds (uncompressed, DXT1/3/5), .jpg, .png, .bmp. width/height -1 keep the image's size.
    // colorKey: 0 opaque; otherwise pixels whose RGB equals the key's RGB become transparent
    // (0xFF000000 keys black). A missing or unreadable file is logged and the key draws as a
    // visible placeholder. Returns the texture index. A key another factory holds is refused (logged, 0):
    // one set can neither replace nor, through its deletes, free another set's pictures.
    int LoadTexture(const std::string& path, const std::string& key, int width = -1, int height = -1,
                    uint32_t colorKey = 0);
    // Unknown indexes are ignored.
    void DeleteTexture(int index);
    void DeleteAll();
    // Textures this factory has loaded and not deleted.
    int Count() const;

  private:
    int owner_;
    bool halfSize_ = false;
    long long pixelBudget_ = 0;
    long long pixelsDecoded_ = 0;
};

// Index of a loaded texture by case-insensitive key; 0 when there is none.
int FindTexture(const std::string& key);
// True for a texture whose image was read; false for an unknown index and for the placeholder a missing
// or unreadable file gets, so a caller can choose to draw nothing instead.
bool TextureLoaded(int index);

// The key a texture is known by; empty for an unknown index.
std::string TextureKey(int index);
// The size of the image a texture was read from; false for an unknown index.
bool TextureImageSize(int index, int& width, int& height);

} // namespace engine
