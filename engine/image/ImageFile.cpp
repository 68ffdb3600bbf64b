/*
 * Turns picture files into RGBA and prepares them as texture pixels. A file is read whole into
 * memory, up to a size limit, and its reader is chosen by extension for DDS and by leading bytes
 * for the rest. The texture path also compares the size stated in the header with an allowance
 * before it decodes, then applies the colour key, resizes and, in one texture mode, halves. It
 * reports the decoding cost to the caller.
 */
#include "engine/image/ImageFile.h"

#include "engine/image/BmpDecoder.h"
#include "engine/image/DdsDecoder.h"
#include "engine/image/ImageHeader.h"
#include "engine/image/ImageOps.h"
#include "engine/image/JpegDecoder.h"
#include "engine/image/PngDecoder.h"
#include "platform/FileLimits.h"
#include "platform/RegularFile.h"

namespace engine {
namespace {

bool EndsWithDds(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    // Only ASCII letters are folded, independent of the locale, so "A.DDS" matches as well.
    for (char& c : ext)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext == ".dds";
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    platform::FileError fileError = platform::FileError::None;
    if (platform::ReadRegularFile(path, platform::kMaxPictureBytes, bytes, fileError)) return true;
    error = platform::FileErrorText(fileError);
    return false;
}

} // namespace

bool DecodeImage(const uint8_t* data, size_t size, bool isDds, Image& out, std::string& error) {
    out = Image{};
    // DDS is decided by the caller's flag alone. DDS bytes passed without it match none of the
    // signatures below and end in the last error.
    if (isDds) {
        const DdsError err = DecodeDds(data, size, out);
        if (err != DdsError::None) error = DdsErrorText(err);
        return err == DdsError::None;
    }
    if (!data || size == 0 || size > platform::kMaxPictureBytes) {
        error = "empty or oversized file";
        return false;
    }
    // The content picks the reader: a .jpg that is really a PNG still loads, and a damaged file is
    // reported by the reader of its own kind.
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return DecodeJpeg(data, size, out, error);
    if (size >= 8 && data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G')
        return DecodePng(data, size, out, error);
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return DecodeBmp(data, size, out, error);
    error = "not a JPEG, PNG, BMP or DDS picture";
    return false;
}

bool LoadImageFile(const std::string& path, Image& out, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes, error)) return false;
    return DecodeImage(bytes.data(), bytes.size(), EndsWithDds(path), out, error);
}

PixelsResult PrepareTexturePixelsWithin(const std::string& path, int width, int height, uint32_t colorKey,
                                        int textureMode, long long pixelAllowance, Image& out,
                                        long long& decodedPixels, std::string& error) {
    out = Image{};
    decodedPixels = 0;
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes, error)) return PixelsResult::Failed;
    const bool isDds = EndsWithDds(path);
    long long stated = 0;
    // A header that cannot be read is not refused here; the decoder gets to report what is wrong
    // with it.
    if (ReadImagePixels(bytes.data(), bytes.size(), isDds, stated) && stated > pixelAllowance) {
        error = std::to_string(stated) + " pixels, " + std::to_string(pixelAllowance) + " left";
        return PixelsResult::OverAllowance;
    }
    if (!DecodeImage(bytes.data(), bytes.size(), isDds, out, error)) return PixelsResult::Failed;
    // Taken before resizing and halving, so it counts what was decoded, not what is kept. It stays
    // 0 on each failing return.
    decodedPixels = static_cast<long long>(out.width) * out.height;
    // The key is applied at the decoded size, ahead of any resize.
    ApplyColorKey(out, colorKey);
    // A size that is not positive or is beyond the side limit is ignored, and the picture keeps
    // its own.
    if (width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide)
        ResizeImage(out, width, height);
    // Recorded after the resize but before halving, because pixel rectangles refer to the unhalved
    // size.
    out.sourceWidth = out.width;
    out.sourceHeight = out.height;
    if (textureMode == 2) HalveImage(out);
    return PixelsResult::Ready;
}

bool PrepareTexturePixels(const std::string& path, int width, int height, uint32_t colorKey, int textureMode,
                          Image& out, std::string& error) {
    long long decoded = 0;
    // The allowance equals the general pixel limit, so only a header stating more than that is
    // refused early.
    return PrepareTexturePixelsWithin(path, width, height, colorKey, textureMode, kMaxImagePixels, out,
                                      decoded, error) == PixelsResult::Ready;
}

} // namespace engine
