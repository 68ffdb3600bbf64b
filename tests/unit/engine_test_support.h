#pragma once
// Shared helpers of the engine tests: a headless engine, hand-made DDS files, temporary files and a back
// end that records the 2-D vertices it is given.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/EngineContext.h"
#include "engine/image/AlphaOutline.h"
#include "engine/image/Image.h"

namespace enginetest {

struct DdsLayout {
    uint32_t width = 4, height = 4;
    uint32_t pfFlags = 0x41; // RGB | ALPHAPIXELS
    uint32_t fourcc = 0;
    uint32_t bitCount = 32;
    uint32_t masks[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    uint32_t headerSize = 124, pfSize = 32;
};

inline void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

inline uint32_t FourCC(const char* s) {
    return static_cast<uint32_t>(static_cast<uint8_t>(s[0])) |
           (static_cast<uint32_t>(static_cast<uint8_t>(s[1])) << 8) |
           (static_cast<uint32_t>(static_cast<uint8_t>(s[2])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(s[3])) << 24);
}

inline std::vector<uint8_t> MakeDds(const DdsLayout& layout, const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> out(128, 0);
    Put32(out, 0, FourCC("DDS "));
    Put32(out, 4, layout.headerSize);
    Put32(out, 8, 0x1007);
    Put32(out, 12, layout.height);
    Put32(out, 16, layout.width);
    Put32(out, 76, layout.pfSize);
    Put32(out, 80, layout.pfFlags);
    Put32(out, 84, layout.fourcc);
    Put32(out, 88, layout.bitCount);
    for (int i = 0; i < 4; ++i)
        Put32(out, 92 + static_cast<size_t>(i) * 4, layout.masks[i]);
    Put32(out, 108, 0x1000);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

// 32-bit A8R8G8B8 pixels from packed 0xAARRGGBB values.
inline std::vector<uint8_t> Argb32(const std::vector<uint32_t>& colours) {
    std::vector<uint8_t> out;
    for (uint32_t c : colours)
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(c >> (8 * i)));
    return out;
}

inline std::string TempDir() {
    auto dir =
        std::filesystem::temp_directory_path() / ("blotvale_engine_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string() + "/";
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Keeps every vertex it is given, batch by batch.
class RecordingBackend final : public engine::NullBackend {
  public:
    struct Batch {
        engine::BatchState state;
        std::vector<engine::Vertex2D> vertices;
    };
    void DrawTriangles2D(const engine::Vertex2D* v, int count, const engine::BatchState& state) override {
        NullBackend::DrawTriangles2D(v, count, state);
        batches.push_back(Batch{state, std::vector<engine::Vertex2D>(v, v + count)});
    }
    std::vector<Batch> batches;
};

// A disc of radius r (texels) centred in a w x h picture; outside it alpha is 0.
inline engine::Image Disc(int w, int h, float r) {
    engine::Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(w) / 2,
                        dy = static_cast<float>(y) + 0.5f - static_cast<float>(h) / 2;
            if (dx * dx + dy * dy <= r * r)
                image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 +
                           3] = 200;
        }
    return image;
}

// A 64 x 64 picture of a disc of radius 12 registered (under "disc", back-end texture 77) with its
// visible outline; returns its index.
inline int RegisterDisc() {
    engine::TextureEntry entry;
    entry.key = "disc";
    entry.width = entry.height = entry.imageWidth = entry.imageHeight = 64;
    entry.handle = 77;
    entry.outline = engine::OutlineVisibleTexels(Disc(64, 64, 12));
    uint32_t previous = 0;
    return engine::Ctx().textures.Register(entry, previous);
}

// Puts a back end of the test's own (opened at width x height) under the running engine; returns it.
template <typename B> B* InstallTestBackend(int width, int height) {
    auto backend = std::make_unique<B>();
    engine::Log log;
    backend->Open(engine::DisplayRequest{"test", width, height, engine::WindowMode::Window, 1.0f}, log);
    B* const installed = backend.get();
    engine::InstallBackend(std::move(backend));
    engine::Ctx().targetWidth = width;
    engine::Ctx().targetHeight = height;
    return installed;
}

// A headless engine opened at 640 x 480; with record set, the back end keeps the vertices it draws.
class HeadlessEngine {
  public:
    explicit HeadlessEngine(bool record = false) {
        engine.SetVideoBackend(engine::VideoBackend::Null);
        engine.InitWindowed("test", 640, 480);
        if (record) recorder = InstallTestBackend<RecordingBackend>(640, 480);
    }
    engine::Engine engine;
    RecordingBackend* recorder = nullptr;
};

} // namespace enginetest
