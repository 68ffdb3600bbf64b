#pragma once
// A mesh the scene made: a camera-facing billboard (one quad in the camera's plane) or a built mesh such
// as the sky box. The game moves, tints and renders one mesh many times a frame (one per object of a
// kind); every Render records a draw with the mesh's state at that moment, so later changes do not
// affect draws already recorded.
#include <cstdint>
#include <string>

// Made and destroyed by TTVScene only; the implementation keeps its state in private members.
class TTVMesh {
public:

    const std::string& GetName() const;

    void SetPosition(float x, float y, float z);
    // Degrees. For billboards z turns the quad in the camera plane about its pivot, y = 180 mirrors it
    // (a soldier facing left), x tilts it back (a target lying flat at 90).
    void SetRotation(float x, float y, float z);
    void SetScale(float x, float y, float z);
    // Moves the billboard's pivot (rotation centre) away from its centre, in units of the billboard's
    // size before scaling: (k, 0, 0) puts it k to the right.
    void SetMeshSize(float pivotX, float pivotY, float pivotZ);
    // Packed 0xAARRGGBB tint; alpha multiplies the texture's alpha. The flag is accepted (material colour).
    void SetColor(uint32_t color, bool material = true);
    void SetTexture(int texture);
    // Texture coordinate offset and tiling; tile values of 0 keep 1.
    void SetTextureOffset(float u, float v, float tileU, float tileV, bool enable);
    // 1 opaque, 2 alpha blending, 3 additive.
    void SetBlendingMode(int mode);
    // enable: the source/destination pair as small integers (5, 2 = additive glow); otherwise alpha blending.
    void SetBlendingModeEx(bool enable, int source, int destination, int operation, int extra);
    // Pixels with texture alpha at or below ref/255 are not drawn.
    void SetAlphaTest(bool enable, int ref, bool writeDepth, bool unused);
    void SetCullMode(int mode);
    void SetDrawSwitch(bool on, int value);
    void SetMaterial(int material);
    // Lit by the level's directional lights and its material; otherwise drawn at full brightness.
    void SetLightingMode(bool on);
    void SetMeshSwitch(bool on);

    // Sky box building (the sky is drawn first, behind everything, without fog or depth).
    void SkyBoxSetupA();
    // The game passes (skybox texture, -1, -100, 100, 1124, 100, 65, 0, 19, 1, 0): a backdrop around the
    // whole level (x -100 .. 1124); the numbers' exact meaning is the engine's.
    void AddBox(int texture, int unused, float a, float b, float c, float d, float e, float f, float g, float h,
                float i);
    void SkyBoxSetupB();
    void SkyBoxSetupC();
    void SkyBoxSetupD();

    void Render();
};
