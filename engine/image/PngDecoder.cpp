/*
 * Decodes a PNG held in memory to RGBA through libpng's simplified API, reading the header first
 * and the pixels second; on failure the picture is left empty and the error text set.
 */
#include "engine/image/PngDecoder.h"

#include <png.h>

namespace engine {

bool DecodePng(const uint8_t* data, size_t size, Image& out, std::string& error) {
    out = Image{};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!data || !png_image_begin_read_from_memory(&image, data, size)) {
        error = std::string("PNG: ") + (data ? image.message : "empty file");
        png_image_free(&image);
        return false;
    }
    // The size is checked before the buffer is allocated, so a huge claimed size costs no memory.
    if (image.width == 0 || image.height == 0 || image.width > kMaxImageSide ||
        image.height > kMaxImageSide ||
        static_cast<long long>(image.width) * image.height > kMaxImagePixels) {
        error = "PNG too large";
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    // The size macro depends on the format, which must therefore be set first.
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        error = std::string("PNG: ") + image.message;
        png_image_free(&image);
        out = Image{};
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return true;
}

} // namespace engine
