#pragma once
// What one Render call leaves behind: a copy of the mesh's state at that moment, appended to a fixed array.
// The game reuses one mesh per object kind for hundreds of draws a frame, so a draw must not refer back
// to the mesh's later state; recording is a plain copy (no look-ups, no allocation).
#include <cstdint>
#include <memory>

#include "engine/Blending.h"

namespace engine {

enum class DrawKind : uint8_t { Billboard, Sky, Terrain, Water };
enum class Blend3D : uint8_t { Opaque, Alpha, Additive, Pair };

struct DrawRecord {
    float pos[3] = {0, 0, 0};
    float scale[3] = {1, 1, 1};
    float rot[3] = {0, 0, 0}; // degrees
    float pivot[2] = {0, 0};  // quad offset from the position, before scaling
    float size[2] = {1, 1};   // billboard width and height
    float uvOffset[2] = {0, 0};
    float uvTile[2] = {1, 1};
    uint32_t colour = 0xFFFFFFFFu; // 0xAARRGGBB
    int texture = 0;               // registry index
    int material = 0;              // 0: the default material
    const void* source = nullptr;  // sky shape or terrain model the draw shows
    DrawKind kind = DrawKind::Billboard;
    Blend3D blend = Blend3D::Alpha;
    BlendFactor pairSrc = BlendFactor::SrcAlpha, pairDst = BlendFactor::InvSrcAlpha; // for Blend3D::Pair
    uint8_t alphaRef = 0; // alpha test: texels at or below ref/255 are dropped
    bool alphaTest = false;
    bool depthWrite = false;
    bool lit = false;
    bool fog = false; // filled in at Render from the atmosphere
};

class FrameRecorder {
  public:
    static constexpr int kCapacity = 32768;

    FrameRecorder() : records_(new DrawRecord[kCapacity]) {}

    // The next free record, or nullptr when the frame is full (the draw is dropped and counted).
    DrawRecord* Next() {
        if (count_ < kCapacity) return &records_[count_++];
        ++dropped_;
        return nullptr;
    }
    int Count() const { return count_; }
    int Dropped() const { return dropped_; }
    const DrawRecord& At(int i) const { return records_[i]; }
    DrawRecord& At(int i) { return records_[i]; }
    void Clear() {
        count_ = 0;
        dropped_ = 0;
    }
    // A source that goes away takes its pending draws with it.
    void Forget(const void* source) {
        for (int i = 0; i < count_; ++i)
            if (records_[i].source == source) records_[i].source = nullptr;
    }

  private:
    std::unique_ptr<DrawRecord[]> records_;
    int count_ = 0;
    int dropped_ = 0;
};

} // namespace engine
