#pragma once
// A mesh the scene made: a camera-facing billboard (one quad in the camera's plane) or a built mesh such
// as the sky box. The game moves, tints and renders one mesh many times a frame (one per object of a
// kind); every Render records a draw with the mesh's state at that moment, so later changes do not
// affect draws already recorded.
#include <cstdint>
#include <memory>
#include <string>

#include "scene3d/DrawRecord.h"
#include "scene3d/SkyShape.h"

// Made and destroyed by TTVScene only; the implementation keeps its state in private members.
class TTVMesh {
  public:
    const std::string& GetName() const;

    void SetPosition(float x, float y, float z);
    void GetPosition(float& x, float& y, float& z) const;
    // Degrees. For billboards z turns the quad in the camera plane about its pivot, y = 180 mirrors it
    // (a soldier facing left), x tilts it back (a target lying flat at 90).
    void SetRotation(float x, float y, float z);
    void SetScale(float x, float y, float z);
    // Accepted; scaling is SetScale's.
    void SetScaleXYZ(float a, float b, float c);
    // Shifts the billboard's quad (pivotX, pivotY) away from its position, in unscaled world units, so
    // that the position -- the centre of rotation and mirroring -- lies off the quad's centre: (k, 0, 0)
    // moves the quad k to the right, leaving the pivot k left of its centre.
    void SetMeshSize(float pivotX, float pivotY, float pivotZ);
    // Packed 0xAARRGGBB tint; alpha multiplies the texture's alpha. The flag is accepted (material colour).
    void SetColor(uint32_t color, bool material = true);
    // Texture index (0: none, the quad shows its tint); the second value is accepted.
    void SetTexture(int texture, float group = -1);
    // Texture coordinate offset and tiling; tile values of 0 keep 1.
    void SetTextureOffset(float u, float v, float tileU, float tileV, bool enable);
    // 1 opaque, 2 alpha blending, 3 additive.
    void SetBlendingMode(int mode);
    // enable: the source/destination pair as small integers (5, 2 = additive glow); otherwise alpha blending.
    void SetBlendingModeEx(bool enable, int source, int destination, int operation, int extra);
    // Pixels whose alpha (texture times tint) is at or below ref/255 are not drawn; writeDepth: the drawn
    // ones write depth, so later draws behind them stay hidden.
    void SetAlphaTest(bool enable, int ref, bool writeDepth, bool unused);
    void SetCullMode(int mode);
    void SetDrawSwitch(bool on, int value);
    // A billboard with a material is lit by the level's directional lights through it (both faces alike).
    void SetMaterial(int material);
    // Lit even without a material (the default one: full ambient); a mesh with neither is drawn at full
    // brightness.
    void SetLightingMode(bool on);
    void SetMeshSwitch(bool on);

    // Sky box building (the sky is drawn first, behind everything, without fog or depth).
    void SkyBoxSetupA();
    // The game passes (skybox texture, -1, -100, 100, 1124, 100, 65, 0, 19, 1, 0): a backdrop around the
    // whole level, read here as x from a to c at depth max(b, d), from height f up to e, the texture
    // repeated g times along x and h times upwards (i is accepted).
    void AddBox(int texture, int unused, float a, float b, float c, float d, float e, float f, float g,
                float h, float i);
    void SkyBoxSetupB();
    void SkyBoxSetupC();
    void SkyBoxSetupD();

    void Render();

    // The state the next Render records.
    const tv::DrawRecord& State() const { return state_; }

  private:
    friend class TTVScene;
    friend struct std::default_delete<TTVMesh>;
    TTVMesh(const std::string& name, int texture, float width, float height);
    explicit TTVMesh(const std::string& name); // a built mesh (sky box)
    ~TTVMesh();
    TTVMesh(const TTVMesh&) = delete;
    TTVMesh& operator=(const TTVMesh&) = delete;

    std::string name_;
    tv::DrawRecord state_;
    tv::SkyShape sky_;
    tv::Blend3D baseBlend_ = tv::Blend3D::Alpha; // SetBlendingMode's choice, restored by a disabled pair
};
