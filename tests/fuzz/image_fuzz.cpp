// libFuzzer target over JPEG, PNG and BMP decoding as the game reads a picture, and the pixel work that
// follows it at load time (colour key, resizing, the halving of the reduced texture mode).
#include "engine/image/ImageFile.h"
#include "engine/image/ImageOps.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool Whole(const engine::Image& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() ==
               static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Image image;
    std::string error;
    if (!engine::DecodeImage(data, size, false, image, error)) {
        if (error.empty() || !image.rgba.empty() || image.width != 0) __builtin_trap();
        return 0;
    }
    if (!Whole(image)) __builtin_trap();
    engine::ApplyColorKey(image, 0xFFFAFFAC);
    engine::HalveImage(image);
    if (!Whole(image)) __builtin_trap();
    engine::ResizeImage(image, 7, 5);
    if (!Whole(image)) __builtin_trap();
    return 0;
}
