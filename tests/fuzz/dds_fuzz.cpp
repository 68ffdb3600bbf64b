// Fuzz target over the DDS reader and the pixel work that follows it at load time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/image/DdsDecoder.h"
#include "engine/image/ImageOps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Image image;
    if (engine::DecodeDds(data, size, image) != engine::DdsError::None) {
        if (!image.rgba.empty() || image.width != 0) std::abort(); // a failure leaves nothing behind
        return 0;
    }
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
        std::abort();
    engine::ApplyColorKey(image, 0xFFFAFFAC);
    engine::HalveImage(image);
    if (image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
        std::abort();
    return 0;
}
