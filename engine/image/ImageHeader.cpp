/*
 * Finds how many pixels a picture claims to have from its header alone, so a caller can turn it
 * down before paying for the decoding. The format is chosen by the same leading bytes as in
 * DecodeImage, with DDS again chosen by flag. JPEG goes through libjpeg-turbo, the others are read
 * at fixed offsets. The count stays 0 when the result is false.
 */
#include "engine/image/ImageHeader.h"

#include <memory>
#include <turbojpeg.h>

namespace engine {
namespace {

uint32_t Little32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint32_t Big32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}
uint32_t Little16(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8);
}

long long Magnitude(int32_t v) {
    // Widened before negating, since the most negative 32-bit value has no positive 32-bit
    // counterpart.
    return v < 0 ? -static_cast<long long>(v) : v;
}

struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};

bool JpegPixels(const uint8_t* data, size_t size, long long& pixels) {
    // The owner releases the handle on each return path and skips the deleter if creation gave
    // null.
    const std::unique_ptr<void, HandleCloser> handle(tjInitDecompress());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    // unsigned long has only 32 bits on Windows, so a larger size would be cut by the cast.
    if (!handle || size > 0xFFFFFFFFu ||
        tjDecompressHeader3(handle.get(), data, static_cast<unsigned long>(size), &width, &height,
                            &subsampling, &colourspace) != 0)
        return false;
    pixels = static_cast<long long>(width) * height;
    return true;
}

} // namespace

bool ReadImagePixels(const uint8_t* data, size_t size, bool isDds, long long& pixels) {
    pixels = 0;
    if (!data) return false;
    if (isDds) {
        if (size < 20 || Little32(data) != 0x20534444u) return false; // "DDS "
        pixels = static_cast<long long>(Little32(data + 12)) * Little32(data + 16);
        return true;
    }
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return JpegPixels(data, size, pixels);
    // PNG stores its sizes big-endian, width at 16 and height at 20, which is why 24 bytes are
    // needed.
    if (size >= 24 && data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G') {
        pixels = static_cast<long long>(Big32(data + 16)) * Big32(data + 20);
        return true;
    }
    if (size >= 26 && data[0] == 'B' && data[1] == 'M') {
        if (Little32(data + 14) == 12) { // the old OS/2 header's 16-bit sizes
            pixels = static_cast<long long>(Little16(data + 18)) *
                     Magnitude(static_cast<int16_t>(Little16(data + 20)));
            return true;
        }
        // A top-down BMP has a negative height, so only the magnitude counts: 4 by -3 is 12
        // pixels.
        pixels = Magnitude(static_cast<int32_t>(Little32(data + 18))) *
                 Magnitude(static_cast<int32_t>(Little32(data + 22)));
        return true;
    }
    return false;
}

} // namespace engine
