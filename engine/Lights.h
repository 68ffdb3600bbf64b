#pragma once
// The level's directional lights (at most a few; the game makes two).

namespace engine {

class Lights {
  public:
    Lights();
    ~Lights();
    Lights(const Lights&) = delete;
    Lights& operator=(const Lights&) = delete;

    // Direction the light travels; colour components 0..1. Returns the light's index (-1: no room).
    int CreateDirectionalLight(float dirX, float dirY, float dirZ, float r, float g, float b);
    void DeleteAll();
    int Count() const;
};

} // namespace engine
