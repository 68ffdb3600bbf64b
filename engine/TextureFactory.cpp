/*
 * Loads pictures into the shared texture registry under a per-factory owner number and a running
 * pixel budget. A load first checks who holds the key, then decodes within what the budget leaves,
 * fits the picture to the GPU and registers it, replacing this factory's earlier texture of that
 * key. Deletes and counts go by owner, while the free functions at the end look up textures of any
 * owner.
 */
#include "engine/TextureFactory.h"

#include "engine/core/EngineContext.h"
#include "engine/image/AlphaOutline.h"
#include "engine/image/ImageFile.h"
#include "engine/image/ImageOps.h"

namespace engine {

TextureFactory::TextureFactory() : owner_(Ctx().nextOwner++) {}

TextureFactory::~TextureFactory() {
    DeleteAll();
}

void TextureFactory::SetHalfSize(bool half) {
    halfSize_ = half;
}

// Zero or a negative value lifts the cap. The count restarts as well, so pictures decoded earlier
// are not charged to the new budget.
void TextureFactory::SetPixelBudget(long long pixels) {
    pixelBudget_ = pixels > 0 ? pixels : 0;
    pixelsDecoded_ = 0;
}

int TextureFactory::LoadTexture(const std::string& path, const std::string& key, int width, int height,
                                uint32_t colorKey) {
    EngineContext& c = Ctx();
    // Find gives 0 for a new key, and the load goes on. A key this factory already holds also
    // passes and is replaced further down. The check comes before decoding, so a refused key costs
    // no budget.
    if (const TextureEntry* held = c.textures.Get(c.textures.Find(key)); held && held->owner != owner_) {
        c.log.Say(EngineMessage::TextureKeyTaken, key + " (" + path + ")");
        return 0;
    }
    const std::string resolved = ResolvePath(path);
    Image image;
    std::string error;
    bool placeholder = false;
    // With a budget of 1,000,000 and 300,000 pixels already decoded, this picture may use 700,000.
    // Without a budget the general image limit applies.
    const long long allowance = pixelBudget_ > 0 ? pixelBudget_ - pixelsDecoded_ : kMaxImagePixels;
    long long decoded = 0;
    const PixelsResult result = PrepareTexturePixelsWithin(
        resolved, width, height, colorKey, halfSize_ ? 2 : 1, allowance, image, decoded, error);
    // Added before the result is examined, so pixels reported as decoded count even when the load
    // fails.
    pixelsDecoded_ += decoded;
    if (result != PixelsResult::Ready) {
        c.log.Say(result == PixelsResult::OverAllowance ? EngineMessage::TexturePixelBudget
                                                        : EngineMessage::TextureLoadFailed,
                  path + " (" + error + ")");
        image = MakePlaceholder();
        placeholder = true;
    }
    const int maxSide = c.backend->MaxTextureSize();
    // Repeats until both sides fit: with a limit of 2048, a width of 5000 goes to 2500 and then
    // 1250.
    while (image.width > maxSide || image.height > maxSide)
        HalveImage(image);

    TextureEntry entry;
    entry.key = key;
    entry.width = image.width;
    entry.height = image.height;
    // Pixel rectangles (bitmap parts) keep referring to the full-size picture.
    entry.imageWidth = image.sourceWidth > 0 ? image.sourceWidth : image.width;
    entry.imageHeight = image.sourceHeight > 0 ? image.sourceHeight : image.height;
    entry.placeholder = placeholder;
    entry.outline = OutlineVisibleTexels(image);
    entry.opaque = IsOpaque(image);
    entry.owner = owner_;
    entry.handle = c.backend->CreateTexture(image.width, image.height, image.rgba.data());
    if (entry.handle == 0) c.log.Say(EngineMessage::TextureCreateFailed, key);
    c.batch.Flush(); // a replaced texture may be in the pending batch
    uint32_t previous = 0;
    const int index = c.textures.Register(entry, previous);
    // The replaced handle is destroyed only after the flush has drawn what was queued with it.
    if (previous) c.backend->DestroyTexture(previous);
    return index;
}

void TextureFactory::DeleteTexture(int index) {
    const TextureEntry* e = Ctx().textures.Get(index);
    // Ownership is checked here because an index can belong to any factory sharing the registry.
    if (!e || e->owner != owner_) return;
    DestroyRegisteredTexture(index);
}

void TextureFactory::DeleteAll() {
    for (int index : Ctx().textures.OwnedBy(owner_))
        DestroyRegisteredTexture(index);
}

int TextureFactory::Count() const {
    return Ctx().textures.CountOwned(owner_);
}

int FindTexture(const std::string& key) {
    return Ctx().textures.Find(key);
}

bool TextureLoaded(int index) {
    const TextureEntry* e = Ctx().textures.Get(index);
    return e && !e->placeholder;
}

std::string TextureKey(int index) {
    const TextureEntry* e = Ctx().textures.Get(index);
    return e ? e->key : std::string();
}

bool TextureImageSize(int index, int& width, int& height) {
    const TextureEntry* e = Ctx().textures.Get(index);
    // On failure width and height keep the caller's values.
    if (!e) return false;
    width = e->imageWidth;
    height = e->imageHeight;
    return true;
}

} // namespace engine
