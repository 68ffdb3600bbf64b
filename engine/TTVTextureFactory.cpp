/*
 * Turns image files into entries of the shared texture registry and removes them again. A load
 * prepares the pixels, shrinks them to the GPU's limit, creates the back-end texture and registers
 * it under its key. Each factory stamps its entries with its own owner number, which later decides
 * what it may delete and count.
 */
#include "TTVTextureFactory.h"

#include "core/EngineContext.h"
#include "image/AlphaOutline.h"
#include "image/ImageFile.h"
#include "image/ImageOps.h"

using tv::Ctx;

// Each factory takes the next number from the shared context, so two factories in one context get
// different owners.
TTVTextureFactory::TTVTextureFactory() : owner_(Ctx().nextOwner++) {}

TTVTextureFactory::~TTVTextureFactory() {
    DeleteAll();
}

void TTVTextureFactory::SetTextureMode(int mode) {
    mode_ = mode;
}

int TTVTextureFactory::LoadTexture(const std::string& path, const std::string& key, int width, int height,
                                   uint32_t colorKey, int, int) {
    tv::EngineContext& c = Ctx();
    const std::string resolved = tv::ResolvePath(path);
    tv::Image image;
    std::string error;
    bool placeholder = false;
    // A failed read does not end the load: the placeholder goes through the same steps, so the key
    // still gets an entry.
    if (!tv::PrepareTexturePixels(resolved, width, height, colorKey, mode_, image, error)) {
        c.log.Add("Nie mozna wczytac tekstury: " + path + " (" + error + ")");
        image = tv::MakePlaceholder();
        placeholder = true;
    }
    const int maxSide = c.backend->MaxTextureSize();
    while (image.width > maxSide || image.height > maxSide)
        tv::HalveImage(image);

    tv::TextureEntry entry;
    entry.key = key;
    entry.width = image.width;
    entry.height = image.height;
    // Pixel rectangles (bitmap parts) keep referring to the full-size picture.
    entry.imageWidth = image.sourceWidth > 0 ? image.sourceWidth : image.width;
    entry.imageHeight = image.sourceHeight > 0 ? image.sourceHeight : image.height;
    entry.placeholder = placeholder;
    entry.outline = tv::OutlineVisibleTexels(image);
    entry.owner = owner_;
    entry.handle = c.backend->CreateTexture(image.width, image.height, image.rgba.data());
    // A zero handle is logged, yet the entry is registered all the same.
    if (entry.handle == 0) c.log.Add("Nie mozna utworzyc tekstury: " + key);
    c.batch.Flush(); // a replaced texture may be in the pending batch
    uint32_t previous = 0;
    const int index = c.textures.Register(entry, previous);
    // This must follow the flush, since queued triangles may still name the old handle.
    if (previous) c.backend->DestroyTexture(previous);
    return index;
}

void TTVTextureFactory::DeleteTexture(int index) {
    const tv::TextureEntry* e = Ctx().textures.Get(index);
    // An unknown index or another factory's texture is left alone.
    if (!e || e->owner != owner_) return;
    tv::DestroyRegisteredTexture(index);
}

void TTVTextureFactory::DeleteAll() {
    for (int index : Ctx().textures.OwnedBy(owner_))
        tv::DestroyRegisteredTexture(index);
}

int TTVTextureFactory::Count() const {
    return Ctx().textures.CountOwned(owner_);
}
