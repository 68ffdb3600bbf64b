#pragma once
// The level's terrain: a height map 1024 units long (x) read from land.zql, with a colour map, a tiled
// detail texture, shadow decals and an optional water plane. Heights and slopes are the same in the null
// back end as what the OpenGL back end draws.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class TerrainModel;

// A shadow laid on the ground: the rectangle x1..x2, z1..z2 tinted by color (its alpha is the darkness).
struct ShadowDecal {
    uint32_t color = 0;
    float x1 = 0, z1 = 0, x2 = 0, z2 = 0;
};

class Landscape {
  public:
    Landscape();
    ~Landscape();
    Landscape(const Landscape&) = delete;
    Landscape& operator=(const Landscape&) = delete;

    // False (with a log line) when the file is missing or damaged; the terrain is then flat at 0.
    bool LoadHeightMap(const std::string& path);
    // Colour map stretched over the whole terrain.
    void SetTexture(int texture);
    // The tiled detail texture over the colour map, and how strongly it shows.
    void SetDetailMode(bool on, float strength);
    void SetDetailTex(int texture);
    void SetMaterial(int material);
    // The size of a terrain without a height map (length along x, extent along z); a loaded map keeps its
    // own.
    void SetFlatSize(float lengthX, float extentZ);
    // Darkens the ground over a rectangle in world units.
    void AddShadowDecal(const ShadowDecal& decal);

    void SetWaterTexture(int texture);
    void SetWaterEnable(bool on);
    void SetWaterHeight(float height);
    // Texture scroll of the water (du, dv per second) and a wave term.
    void SetWaterMotion(float du, float dv, float wave);

    // Terrain height at (x, z); outside the map the nearest edge.
    float GetHeight(float x, float z) const;
    // Angle in degrees of the line from (x1, z1) to (x2, z2) over the terrain, positive uphill.
    float GetSlope(float x1, float z1, float x2, float z2) const;

    void RenderWater(); // when the water is on
    void RenderTerrain();
    // Frees the back-end objects; the heights stay readable until the object goes.
    void Destroy();

    // Number of shadow decals laid so far.
    int ShadowCount() const;
    const TerrainModel& Model() const { return *model_; }

  private:
    void Record(bool water);

    std::unique_ptr<TerrainModel> model_;
    bool loaded_ = false; // a height map was read; otherwise the terrain is flat
};

} // namespace engine
