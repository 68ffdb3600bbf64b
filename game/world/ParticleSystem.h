#pragma once
// Every particle of the running level: smoke, dust, score markers, the start and end smoke columns, snow.
#include <cstdint>
#include <string_view>

namespace engine {
class Mesh;
}

struct Particle {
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
    bool settles = false;
};

// A burst of a named effect ("smoke", "smokeflat", "endsmoke", "snow", "splash", ...).
struct Emission {
    std::string_view effect;
    int32_t count = 1;
    float x = 0, y = 0;
    float size = 1;
    float life = 1;      // seconds, where the effect uses it
    uint32_t colour = 0; // packed; its own alpha is not used
    float alpha = 1;
};

// Colour components 0..1.
struct ParticleTint {
    float r = 0, g = 0, b = 0, a = 0;
};

// One particle as it starts.
struct ParticleStart {
    int32_t mesh = 1; // 1..kMeshes: the picture
    ParticleTint tint;
    float x = 0, y = 0, z = 0;      // z 0: just in front of the player's plane
    float life = 0;                 // seconds
    float size = 0, sizeChange = 0; // sizeChange over the whole life
    float alpha = 0;
    float vx = 0, vy = 0, vz = 0; // units per second
    bool blend = false;           // adds light instead of covering
    float spin = 0;
    bool keep = false;    // lives on outside the camera's window
    bool noFade = false;  // keeps its alpha to the end
    bool settles = false; // stops on the ground and melts away instead of falling into it
};

class ParticleSystem {
  public:
    static constexpr int kSlots = 1000;
    static constexpr int kMeshes = 10;

    ParticleSystem();
    ~ParticleSystem();
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    // Adds count particles of a named effect around (x, y); an unknown effect adds nothing.
    void Emit(const Emission& emission);
    // Takes the lowest free slot; false when all are taken.
    bool AddParticle(const ParticleStart& start);
    void KillParticle(int index);
    void Update();
    void Render();

    int32_t LiveCount() const { return liveCount_; }
    int32_t RenderedCount() const { return renderedCount_; }
    const Particle& Slot(int index) const { return particles_[index]; }
    int ActiveCount() const;

  private:
    void Free(int index);
    // The height at which a new score marker of that size at (x, y) clears the live ones near it.
    float AboveScoreMarkers(float x, float y, float size) const;

    engine::Mesh* meshes_[kMeshes + 1] = {};
    int firstFree_ = 1; // no slot below it is free
    int32_t liveCount_ = 0;
    int32_t renderedCount_ = 0;
    Particle particles_[kSlots + 1];
};

// Splits a packed colour into components; the given alpha replaces the colour's own.
void ColorToRGBA(uint32_t colour, float alpha, float& r, float& g, float& b, float& a);
uint32_t RGBAToColor(float r, float g, float b, float a);
// The level's standing emitters (snow, start and end smoke), once per playing frame.
void EmitLevelSmoke();
// Emission into the running level's particles; nothing outside a level.
void EmitInLevel(const Emission& emission);
