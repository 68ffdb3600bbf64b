#pragma once
// The level's terrain: a height map 1024 units long (x) read from land.zql, with a colour map, a tiled
// detail texture, shadow decals and an optional water plane. Heights and slopes are the same in the null
// back end as what the OpenGL back end draws.
#include <cstdint>
#include <memory>
#include <string>

namespace tv {
class TerrainModel;
}

class TTVLandscape {
public:
    TTVLandscape();
    ~TTVLandscape();
    TTVLandscape(const TTVLandscape&) = delete;
    TTVLandscape& operator=(const TTVLandscape&) = delete;

    void SetSetupValueA(int value);
    // False (with a log line) when the file is missing or damaged; the terrain is then flat at 0.
    bool LoadHeightMap(const std::string& path, int mode);
    void SetSetupValueB(float value);
    // Colour map stretched over the whole terrain.
    void SetTexture(int texture, int a, int b, int c, int d, int e);
    void SetDetailMode(bool on, float strength, float a, float b);
    void SetDetailTex(int texture);
    void SetSetupValueE(bool on, int a, int b);
    void SetSetupValueD(int value);
    void SetMaterial(int material, bool a, bool b);
    // (length along x, extent along z, flag): the game passes (1024, 256, true).
    void SetSetupValueF(float lengthX, float extentZ, bool flag);
    // Lays texture tinted by color over the rectangle whose x range is given doubled (2 * world x, as the
    // game passes it) and whose z range is in world units. The remaining values are accepted.
    void AddShadowDecal(int texture, uint32_t color, float x1, float z1, float x2, float z2, float a, float b,
                        float c, float d, float e, float f);
    void SetSetupValueC(bool on);

    void SetWaterTexture(int texture);
    void SetWaterValue(int value);
    void SetWaterEnable(bool on);
    void SetWaterHeight(float height);
    void SetWaterOptions(bool a, bool b, int c, int d, float e, float f, float opacity);
    // Texture scroll of the water (du, dv per second) and a wave term.
    void SetWaterMotion(float du, float dv, float wave);

    // Terrain height at (x, z); outside the map the nearest edge.
    float GetHeight(float x, float z) const;
    // Angle in degrees of the line from (x1, z1) to (x2, z2) over the terrain, positive uphill.
    float GetSlope(float x1, float z1, float x2, float z2) const;

    void RenderPass(bool a, bool b); // water
    void Render(bool on);           // terrain
    // Frees the back-end objects; the heights stay readable until the object goes.
    void Destroy();

    // Number of shadow decals laid so far.
    int ShadowCount() const;
    const tv::TerrainModel& Model() const { return *model_; }

private:
    void Record(bool water);

    std::unique_ptr<tv::TerrainModel> model_;
    bool loaded_ = false; // a height map was read; otherwise the terrain is flat
};
