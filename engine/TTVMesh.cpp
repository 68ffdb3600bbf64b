/*
 * Keeps one draw record that the setters edit and Render copies into the recorder, adding the
 * world's fog switch at that moment. A billboard starts with its texture and size, while a sky
 * mesh gets its shape from AddBox and its records then point into the mesh itself.
 */
#include "TTVMesh.h"

#include <algorithm>

#include "scene3d/World3D.h"

TTVMesh::TTVMesh(const std::string& name, int texture, float width, float height) : name_(name) {
    state_.texture = texture;
    state_.size[0] = width;
    state_.size[1] = height;
    ++tv::World3D().liveMeshes;
}

TTVMesh::TTVMesh(const std::string& name) : name_(name) {
    state_.kind = tv::DrawKind::Sky;
    state_.blend = tv::Blend3D::Opaque;
    ++tv::World3D().liveMeshes;
}

// Recorded sky draws hold the address of sky_, so they must be forgotten before the mesh goes.
TTVMesh::~TTVMesh() {
    tv::World3DState& w = tv::World3D();
    w.recorder.Forget(&sky_);
    --w.liveMeshes;
}

const std::string& TTVMesh::GetName() const {
    return name_;
}

void TTVMesh::SetPosition(float x, float y, float z) {
    state_.pos[0] = x;
    state_.pos[1] = y;
    state_.pos[2] = z;
}

void TTVMesh::GetPosition(float& x, float& y, float& z) const {
    x = state_.pos[0];
    y = state_.pos[1];
    z = state_.pos[2];
}

void TTVMesh::SetRotation(float x, float y, float z) {
    state_.rot[0] = x;
    state_.rot[1] = y;
    state_.rot[2] = z;
}

void TTVMesh::SetScale(float x, float y, float z) {
    state_.scale[0] = x;
    state_.scale[1] = y;
    state_.scale[2] = z;
}

void TTVMesh::SetScaleXYZ(float, float, float) {}

void TTVMesh::SetMeshSize(float pivotX, float pivotY, float) {
    state_.pivot[0] = pivotX;
    state_.pivot[1] = pivotY;
}

void TTVMesh::SetColor(uint32_t color, bool) {
    state_.colour = color;
}

void TTVMesh::SetTexture(int texture, float) {
    state_.texture = texture;
}

// Disabling goes back to offset 0 and tiling 1 instead of keeping earlier values. A tile of 0
// would stretch a single texel along that axis, so it becomes 1.
void TTVMesh::SetTextureOffset(float u, float v, float tileU, float tileV, bool enable) {
    state_.uvOffset[0] = enable ? u : 0.0f;
    state_.uvOffset[1] = enable ? v : 0.0f;
    state_.uvTile[0] = enable && tileU != 0.0f ? tileU : 1.0f;
    state_.uvTile[1] = enable && tileV != 0.0f ? tileV : 1.0f;
}

// Values other than 1 and 3 all mean alpha blending. Calling this also ends a pair set by
// SetBlendingModeEx.
void TTVMesh::SetBlendingMode(int mode) {
    baseBlend_ = mode == 1 ? tv::Blend3D::Opaque : mode == 3 ? tv::Blend3D::Additive : tv::Blend3D::Alpha;
    state_.blend = baseBlend_;
}

// The pair leaves baseBlend_ alone: after mode 3, switching a pair on and off returns to additive.
void TTVMesh::SetBlendingModeEx(bool enable, int source, int destination, int, int) {
    if (!enable) {
        state_.blend = baseBlend_;
        return;
    }
    state_.blend = tv::Blend3D::Pair;
    // Clamped to fit a byte; a plain cast would turn 300 into 44.
    state_.pairSrc = static_cast<uint8_t>(std::clamp(source, 0, 255));
    state_.pairDst = static_cast<uint8_t>(std::clamp(destination, 0, 255));
}

void TTVMesh::SetAlphaTest(bool enable, int ref, bool writeDepth, bool) {
    state_.alphaTest = enable;
    state_.alphaRef = static_cast<uint8_t>(std::clamp(ref, 0, 255));
    // Depth is written only together with the alpha test; with the test off, writeDepth has no
    // effect.
    state_.depthWrite = enable && writeDepth;
}

void TTVMesh::SetCullMode(int) {}
void TTVMesh::SetDrawSwitch(bool, int) {}
void TTVMesh::SetMeshSwitch(bool) {}

void TTVMesh::SetMaterial(int material) {
    state_.material = material;
}

void TTVMesh::SetLightingMode(bool on) {
    state_.lit = on;
}

void TTVMesh::SkyBoxSetupA() {}
void TTVMesh::SkyBoxSetupB() {}
void TTVMesh::SkyBoxSetupC() {}
void TTVMesh::SkyBoxSetupD() {}

// Corners may come in either order. With a = -100, c = 1124 and g = 19, the texture repeats 19
// times over 1224 units, about 64.4 units each.
void TTVMesh::AddBox(int texture, int, float a, float b, float c, float d, float e, float f, float g, float h,
                     float) {
    sky_.built = true;
    sky_.x1 = std::min(a, c);
    sky_.x2 = std::max(a, c);
    sky_.z = std::max(b, d);
    sky_.yBottom = std::min(e, f);
    sky_.yTop = std::max(e, f);
    sky_.tileU = g != 0.0f ? g : 1.0f;
    sky_.tileV = h != 0.0f ? h : 1.0f;
    state_.kind = tv::DrawKind::Sky;
    state_.texture = texture;
    state_.source = &sky_;
}

void TTVMesh::Render() {
    tv::World3DState& w = tv::World3D();
    tv::DrawRecord* r = w.recorder.Next();
    if (!r) return;
    *r = state_;
    // Set after the copy, which would otherwise overwrite it with the mesh's own value.
    r->fog = w.fogOn;
}
