/*
 * Holds one draw state per mesh: the setters write plain fields of a DrawRecord, and Render copies
 * it whole into the slot the world's recorder hands out. Nothing here talks to the back end.
 * Constructors and destructor keep World3D()'s count of live meshes, and the destructor also
 * withdraws the sky shape that AddBox links into the record by address.
 */
#include "engine/Mesh.h"

#include <algorithm>

#include "engine/scene3d/World3D.h"

namespace engine {

Mesh::Mesh(int texture, float width, float height) {
    state_.texture = texture;
    state_.size[0] = width;
    state_.size[1] = height;
    ++World3D().liveMeshes;
}

Mesh::Mesh() {
    state_.kind = DrawKind::Sky;
    state_.blend = Blend3D::Opaque;
    ++World3D().liveMeshes;
}

Mesh::~Mesh() {
    World3DState& w = World3D();
    // Records copied by Render may still point at sky_, so the recorder must drop it before this
    // memory goes.
    w.recorder.Forget(&sky_);
    --w.liveMeshes;
}

void Mesh::SetPosition(float x, float y, float z) {
    state_.pos[0] = x;
    state_.pos[1] = y;
    state_.pos[2] = z;
}

void Mesh::GetPosition(float& x, float& y, float& z) const {
    x = state_.pos[0];
    y = state_.pos[1];
    z = state_.pos[2];
}

void Mesh::SetRotation(float x, float y, float z) {
    state_.rot[0] = x;
    state_.rot[1] = y;
    state_.rot[2] = z;
}

void Mesh::SetScale(float x, float y, float z) {
    state_.scale[0] = x;
    state_.scale[1] = y;
    state_.scale[2] = z;
}

void Mesh::SetMeshSize(float pivotX, float pivotY) {
    state_.pivot[0] = pivotX;
    state_.pivot[1] = pivotY;
}

void Mesh::SetColor(uint32_t color) {
    state_.colour = color;
}

void Mesh::SetTexture(int texture) {
    state_.texture = texture;
}

void Mesh::SetTextureOffset(float u, float v, float tileU, float tileV, bool enable) {
    state_.uvOffset[0] = enable ? u : 0.0f;
    state_.uvOffset[1] = enable ? v : 0.0f;
    // A tile of 0 would squeeze the texture to a single coordinate, so it counts as 1.
    state_.uvTile[0] = enable && tileU != 0.0f ? tileU : 1.0f;
    state_.uvTile[1] = enable && tileV != 0.0f ? tileV : 1.0f;
}

void Mesh::SetBlendingMode(MeshBlend mode) {
    baseBlend_ = mode == MeshBlend::Opaque     ? Blend3D::Opaque
                 : mode == MeshBlend::Additive ? Blend3D::Additive
                                               : Blend3D::Alpha;
    // Also ends any factor pair in force.
    state_.blend = baseBlend_;
}

void Mesh::SetBlendFactors(BlendFactor source, BlendFactor destination) {
    state_.blend = Blend3D::Pair;
    state_.pairSrc = source;
    state_.pairDst = destination;
}

void Mesh::ClearBlendFactors() {
    state_.blend = baseBlend_;
}

void Mesh::SetAlphaTest(bool enable, int ref, bool writeDepth) {
    state_.alphaTest = enable;
    // Clamped before narrowing: 300 would otherwise wrap to 44.
    state_.alphaRef = static_cast<uint8_t>(std::clamp(ref, 0, 255));
    state_.depthWrite = enable && writeDepth;
}

void Mesh::SetMaterial(int material) {
    state_.material = material;
}

void Mesh::SetLightingMode(bool on) {
    state_.lit = on;
}

void Mesh::AddBox(const SkyBox& box) {
    sky_.built = true;
    // Sorted, so swapped sides give the same sheet.
    sky_.x1 = std::min(box.left, box.right);
    sky_.x2 = std::max(box.left, box.right);
    sky_.z = box.z;
    sky_.yBottom = std::min(box.bottom, box.top);
    sky_.yTop = std::max(box.bottom, box.top);
    sky_.tileU = box.repeatX != 0.0f ? box.repeatX : 1.0f;
    sky_.tileV = box.repeatY != 0.0f ? box.repeatY : 1.0f;
    state_.kind = DrawKind::Sky;
    state_.texture = box.texture;
    state_.source = &sky_;
}

void Mesh::Render() {
    World3DState& w = World3D();
    DrawRecord* r = w.recorder.Next();
    // Without a free record the draw is dropped.
    if (!r) return;
    *r = state_;
    // Fog is the world's setting at this moment; set after the copy, which would overwrite it.
    r->fog = w.fogOn;
}

} // namespace engine
