/*
 * Encodes a finished RGBA image in memory and then writes the bytes to disk. WriteImageFile picks
 * the encoder by file extension; the DDS encoder and the stb writers all fill one byte vector,
 * which WriteBytes saves after making the folder. Text files share that last step. Failures come
 * back as false with a message in error. Because the file is opened only after encoding, an
 * unknown format or a failed encoder leaves an existing file untouched.
 */
#include "ImageFiles.h"

#include "gamedata/DdsFormat.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#define STB_DXT_IMPLEMENTATION
#define STB_DXT_STATIC
#include <stb/stb_dxt.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace content {

namespace {

std::string Extension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // Lower-cases the extension, dot included, so "A.DDS" gives ".dds". The cast matters because
    // tolower is undefined for negative char values.
    for (char& c : ext)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

void AppendBytes(std::vector<uint8_t>& out, const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
}

std::vector<uint8_t> EncodeDds(const Image& img, gamedata::dds::Encoding enc) {
    using gamedata::dds::Encoding;
    std::vector<uint8_t> out;
    const uint32_t magic = gamedata::dds::kMagic;
    const auto header = gamedata::dds::MakeHeader(enc, uint32_t(img.width), uint32_t(img.height));
    AppendBytes(out, &magic, 4);
    AppendBytes(out, &header, sizeof header);
    if (enc == Encoding::Bgra8) {
        for (size_t i = 0; i < img.rgba.size(); i += 4) {
            // The image holds red first and this DDS layout blue first, so the two swap places.
            const uint8_t bgra[4] = {img.rgba[i + 2], img.rgba[i + 1], img.rgba[i], img.rgba[i + 3]};
            AppendBytes(out, bgra, 4);
        }
        return out;
    }
    const bool alpha = enc == Encoding::Dxt5;
    // Room for 4 x 4 pixels of 4 bytes. The packed buffer fits the larger DXT5 block of 16 bytes;
    // DXT1 fills only the first 8.
    uint8_t block[64];
    uint8_t packed[16];
    for (int by = 0; by < img.height; by += 4)
        for (int bx = 0; bx < img.width; bx += 4) {
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) {
                    // Repeats the last column or row when a side is not a multiple of 4. With a
                    // width of 6, the second block reads columns 4, 5, 5, 5.
                    const int sx = std::min(bx + x, img.width - 1), sy = std::min(by + y, img.height - 1);
                    std::memcpy(block + (y * 4 + x) * 4, &img.rgba[(size_t(sy) * img.width + sx) * 4], 4);
                }
            stb_compress_dxt_block(packed, block, alpha ? 1 : 0, STB_DXT_HIGHQUAL);
            AppendBytes(out, packed, alpha ? 16 : 8);
        }
    return out;
}

// The stb writers may hand over their output in several pieces, so each call appends to the vector
// passed as context.
void StbToVector(void* context, void* data, int size) {
    AppendBytes(*static_cast<std::vector<uint8_t>*>(context), data, size_t(size));
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    if (!EnsureParentDir(path, error)) return false;
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one test covers both opening
    // and writing.
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// Flattens onto black for the formats written without alpha. Adding 127 rounds to nearest: 200 at
// alpha 130 gives 26127 / 255 = 102, where plain division would give 101.
std::vector<uint8_t> Rgb(const Image& img) {
    std::vector<uint8_t> rgb(size_t(img.width) * img.height * 3);
    for (size_t i = 0, j = 0; i < img.rgba.size(); i += 4, j += 3) {
        const uint32_t a = img.rgba[i + 3];
        for (int c = 0; c < 3; ++c)
            rgb[j + c] = uint8_t((img.rgba[i + c] * a + 127) / 255); // over black
    }
    return rgb;
}

} // namespace

bool EnsureParentDir(const std::string& path, std::string& error) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent and needs no folder; ec then stays clear and the function
    // succeeds. Folders that already exist are no error either.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) {
        error = "cannot create folder " + parent.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// Goes through the binary writer, so line ends stay "\n" on every platform.
bool WriteTextFile(const std::string& path, const std::string& text, std::string& error) {
    return WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()), error);
}

bool WriteImageFile(const std::string& path, const Image& img, DdsChoice choice, std::string& error) {
    const std::string ext = Extension(path);
    std::vector<uint8_t> bytes;
    if (ext == ".dds") {
        using gamedata::dds::Encoding;
        // Uncompressed wins over the alpha test, so such images keep their alpha channel in BGRA
        // even when opaque.
        const Encoding enc = choice == DdsChoice::Uncompressed ? Encoding::Bgra8
                             : img.HasAlpha()                  ? Encoding::Dxt5
                                                               : Encoding::Dxt1;
        bytes = EncodeDds(img, enc);
    } else if (ext == ".png") {
        stbi_write_png_to_func(StbToVector, &bytes, img.width, img.height, 4, img.rgba.data(), img.width * 4);
    } else if (ext == ".jpg") {
        const auto rgb = Rgb(img);
        stbi_write_jpg_to_func(StbToVector, &bytes, img.width, img.height, 3, rgb.data(), 90);
    } else if (ext == ".bmp") {
        const auto rgb = Rgb(img);
        stbi_write_bmp_to_func(StbToVector, &bytes, img.width, img.height, 3, rgb.data());
    } else {
        error = "unknown image format: " + path;
        return false;
    }
    // The results of the stb calls are not looked at; an empty vector is what marks a failed
    // encoding.
    if (bytes.empty()) {
        error = "cannot encode " + path;
        return false;
    }
    return WriteBytes(path, bytes, error);
}

} // namespace content
