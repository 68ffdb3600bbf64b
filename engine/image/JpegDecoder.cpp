#include "engine/image/JpegDecoder.h"

#include <memory>
#include <turbojpeg.h>

namespace engine {
namespace {

struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};

} // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, Image& out, std::string& error) {
    out = Image{};
    const std::unique_ptr<void, HandleCloser> handle(tjInitDecompress());
    if (!handle) {
        error = "JPEG: cannot start the decoder";
        return false;
    }
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (!data || size == 0 || size > 0xFFFFFFFFu ||
        tjDecompressHeader3(handle.get(), data, static_cast<unsigned long>(size), &width, &height,
                            &subsampling, &colourspace) != 0) {
        error = std::string("JPEG: ") + (data && size ? tjGetErrorStr2(handle.get()) : "empty file");
        return false;
    }
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide ||
        static_cast<long long>(width) * height > kMaxImagePixels) {
        error = "JPEG too large";
        return false;
    }
    out.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // A progressive file of endless scans would take minutes to decode: such files are refused.
    if (tjDecompress2(handle.get(), data, static_cast<unsigned long>(size), out.rgba.data(), width, 0, height,
                      TJPF_RGBA, TJFLAG_LIMITSCANS) != 0 &&
        tjGetErrorCode(handle.get()) == TJERR_FATAL) {
        error = std::string("JPEG: ") + tjGetErrorStr2(handle.get());
        out = Image{};
        return false;
    }
    // A damaged file whose decoder only warned shows what could be read, as browsers do.
    out.width = width;
    out.height = height;
    return true;
}

} // namespace engine
