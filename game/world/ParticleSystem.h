#pragma once
// Every particle of the running level: smoke, dust, score markers, the start and end smoke columns, snow.
#include <cstdint>
#include <string_view>

namespace engine {
class Mesh;
}

struct TParticle {
    bool active = false;
    bool visible = false;
    float x = 0, y = 0, z = 0;
    int32_t mesh = 0;
    float vx = 0, vy = 0, vz = 0;
    float size = 0, sizeChange = 0, growth = 0;
    float r = 0, g = 0, b = 0, a = 0;
    float alpha = 0, fade = 0;
    bool blend = false;
    float life = 0;
    bool keep = false;
    float spin = 0;
};

class TParticleSystem {
  public:
    static constexpr int kSlots = 1000;
    static constexpr int kMeshes = 10;

    TParticleSystem();
    ~TParticleSystem();
    TParticleSystem(const TParticleSystem&) = delete;
    TParticleSystem& operator=(const TParticleSystem&) = delete;

    void Emit(std::string_view effect, int32_t count, float x, float y, float size, float life,
              uint32_t colour, float alpha);
    bool AddParticle(int32_t mesh, float r, float g, float b, float a, float x, float y, float z, float life,
                     float size, float sizeChange, float alpha, float vx, float vy, float vz, bool blend,
                     float spin, bool keep, bool noFade);
    void KillParticle(int index);
    void Update();
    void Render();

    int32_t LiveCount() const { return liveCount_; }
    int32_t RenderedCount() const { return renderedCount_; }
    const TParticle& Slot(int index) const { return particles_[index]; }
    int ActiveCount() const;

  private:
    engine::Mesh* meshes_[kMeshes + 1] = {};
    int32_t liveCount_ = 0;
    int32_t renderedCount_ = 0;
    TParticle particles_[kSlots + 1];
};

extern TParticleSystem* Particles;

// Splits a packed colour into components; the given alpha replaces the colour's own.
void ColorToRGBA(uint32_t colour, float alpha, float& r, float& g, float& b, float& a);
uint32_t RGBAToColor(float r, float g, float b, float a);
// The level's standing emitters (snow, start and end smoke), once per playing frame.
void PartStartStop();
