#pragma once
// A mesh the scene made: a camera-facing billboard (one quad in the camera's plane) or a built mesh such
// as the sky box. The game moves, tints and renders one mesh many times a frame (one per object of a
// kind); every Render records a draw with the mesh's state at that moment, so later changes do not
// affect draws already recorded.
#include <cstdint>
#include <memory>

#include "engine/Blending.h"
#include "engine/scene3d/DrawRecord.h"
#include "engine/scene3d/SkyShape.h"

namespace engine {

// A sky backdrop: a sheet from x = left to right at depth z, from bottom up to top, its texture repeated
// repeatX times along x and repeatY times upwards (0 counts as 1).
struct SkyBox {
    int texture = 0;
    float left = -100, right = 1124;
    float z = 100;
    float bottom = 0, top = 65;
    float repeatX = 1, repeatY = 1;
};

// Made and destroyed by Scene only; the implementation keeps its state in private members.
class Mesh {
  public:
    void SetPosition(float x, float y, float z);
    void GetPosition(float& x, float& y, float& z) const;
    // Degrees. For billboards z turns the quad in the camera plane about its pivot, y = 180 mirrors it
    // (a soldier facing left), x tilts it back (a target lying flat at 90).
    void SetRotation(float x, float y, float z);
    void SetScale(float x, float y, float z);
    // Shifts the billboard's quad (pivotX, pivotY) away from its position, in unscaled world units, so
    // that the position -- the centre of rotation and mirroring -- lies off the quad's centre: (k, 0)
    // moves the quad k to the right, leaving the pivot k left of its centre.
    void SetMeshSize(float pivotX, float pivotY);
    // Packed 0xAARRGGBB tint; alpha multiplies the texture's alpha.
    void SetColor(uint32_t color);
    // Texture index (0: none, the quad shows its tint).
    void SetTexture(int texture);
    // Texture coordinate offset and tiling; tile values of 0 keep 1.
    void SetTextureOffset(float u, float v, float tileU, float tileV, bool enable);
    void SetBlendingMode(MeshBlend mode);
    // Blends by this pair of factors instead (SrcAlpha, One: an additive glow), until ClearBlendFactors
    // returns to the SetBlendingMode choice.
    void SetBlendFactors(BlendFactor source, BlendFactor destination);
    void ClearBlendFactors();
    // Pixels whose alpha (texture times tint) is at or below ref/255 are not drawn; writeDepth: the drawn
    // ones write depth, so later draws behind them stay hidden.
    void SetAlphaTest(bool enable, int ref, bool writeDepth);
    // A billboard with a material is lit by the level's directional lights through it (both faces alike).
    void SetMaterial(int material);
    // Lit even without a material (the default one: full ambient); a mesh with neither is drawn at full
    // brightness.
    void SetLightingMode(bool on);

    // Makes this mesh the sky backdrop (drawn first, behind everything, without fog or depth).
    void AddBox(const SkyBox& box);

    void Render();

    // The state the next Render records.
    const DrawRecord& State() const { return state_; }

  private:
    friend class Scene;
    friend struct std::default_delete<Mesh>;
    Mesh(int texture, float width, float height);
    Mesh(); // a built mesh (sky box)
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    DrawRecord state_;
    SkyShape sky_;
    Blend3D baseBlend_ = Blend3D::Alpha; // SetBlendingMode's choice, restored by ClearBlendFactors
};

} // namespace engine
