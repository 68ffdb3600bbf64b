/*
 * Holds a terrain model, fills it from a height map or as flat ground, and queues terrain and
 * water draws for the 3-D scene. The setters only change the model; the Render methods write a
 * record that copies the material, texture and fog setting of that moment and points back to the
 * model for the rest. Because of that pointer, the recorder must forget the model before it goes
 * away. Height and slope queries go straight to the model and need no rendering.
 */
#include "engine/Landscape.h"

#include <optional>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/scene3d/TerrainModel.h"
#include "engine/scene3d/World3D.h"
#include "platform/RegularFile.h"

namespace engine {

namespace {

// Largest file a valid height map can be: the header and the biggest grid the format allows.
constexpr size_t kMaxFileSize =
    formats::kLandscapeHeaderSize + size_t(formats::kLandscapeMaxSamples) * formats::kLandscapeMaxSamples * 4;

bool ReadWhole(const std::string& path, std::vector<uint8_t>& out, platform::FileError& error) {
    return platform::ReadRegularFile(path, kMaxFileSize, out, error);
}

} // namespace

Landscape::Landscape() : model_(std::make_unique<TerrainModel>()) {}

// Runs while model_ is still alive, so no queued record is left pointing at a freed model.
Landscape::~Landscape() {
    Destroy();
}

bool Landscape::LoadHeightMap(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    std::vector<uint8_t> bytes;
    std::optional<formats::Landscape> land;
    platform::FileError error = platform::FileError::None;
    const bool read = ReadWhole(resolved, bytes, error);
    // Decoding is tried only on a complete read. An empty land thus covers both failures, and the
    // read flag tells them apart for the log.
    if (read) land = formats::DecodeLandscape(bytes.data(), bytes.size());
    if (!land) {
        // Says which: a missing, a refused and a damaged file are mended differently.
        Ctx().log.Say(EngineMessage::HeightMapDamaged,
                      resolved + " (" + (read ? "not a height map" : platform::FileErrorText(error)) + ")");
        // A failed load also replaces the heights of an earlier good one, so queries and drawing
        // still have ground to work on. Clearing loaded_ lets SetFlatSize resize it afterwards.
        model_->MakeFlat(formats::kLandscapeLength, formats::kLandscapeDepth);
        loaded_ = false;
        return false;
    }
    model_->SetHeights(std::move(*land));
    loaded_ = true;
    return true;
}

void Landscape::SetTexture(int texture) {
    model_->colourMap = texture;
}

void Landscape::SetDetailMode(bool on, float strength) {
    model_->detailOn = on;
    model_->detailStrength = strength;
}

void Landscape::SetDetailTex(int texture) {
    model_->detailMap = texture;
}

void Landscape::SetMaterial(int material) {
    model_->material = material;
}

// Ignored once a map is loaded. The comparisons also turn away zero, negative and not-a-number
// sizes.
void Landscape::SetFlatSize(float lengthX, float extentZ) {
    if (!loaded_ && lengthX > 0 && extentZ > 0) model_->MakeFlat(lengthX, extentZ);
}

void Landscape::AddShadowDecal(const ShadowDecal& decal) {
    model_->AddShadow(decal.x1, decal.z1, decal.x2, decal.z2, decal.color);
}

int Landscape::ShadowCount() const {
    return model_->ShadowCount();
}

void Landscape::SetWaterTexture(int texture) {
    model_->waterTexture = texture;
}
void Landscape::SetWaterEnable(bool on) {
    model_->waterOn = on;
}
void Landscape::SetWaterHeight(float height) {
    model_->waterHeight = height;
}
void Landscape::SetWaterMotion(float du, float dv, float wave) {
    model_->waterMotion[0] = du;
    model_->waterMotion[1] = dv;
    model_->waterMotion[2] = wave;
}

float Landscape::GetHeight(float x, float z) const {
    return model_->HeightAt(x, z);
}

float Landscape::GetSlope(float x1, float z1, float x2, float z2) const {
    return model_->SlopeDegrees(x1, z1, x2, z2);
}

void Landscape::Record(bool water) {
    World3DState& w = World3D();
    // Next may give no record, and the draw is then skipped. A record obtained is reset to its
    // defaults before being filled, so no field carries over from earlier use.
    DrawRecord* r = w.recorder.Next();
    if (!r) return;
    *r = DrawRecord{};
    r->kind = water ? DrawKind::Water : DrawKind::Terrain;
    r->source = model_.get();
    r->material = model_->material;
    r->texture = water ? model_->waterTexture : model_->colourMap;
    r->blend = water ? Blend3D::Alpha : Blend3D::Opaque;
    // Water is blended over what lies beneath it, so it leaves the depth buffer alone and does not
    // hide things drawn later below its surface.
    r->depthWrite = !water;
    r->lit = true;
    r->fog = w.fogOn;
}

void Landscape::RenderWater() {
    if (model_->waterOn) Record(true);
}

void Landscape::RenderTerrain() {
    Record(false);
}

void Landscape::Destroy() {
    // Forgetting comes first, so no record refers to the model while its back-end objects are
    // freed. An explicit call is followed by another from the destructor, so both steps have to
    // accept being repeated.
    World3D().recorder.Forget(model_.get());
    EngineContext& c = Ctx();
    model_->Release(*c.backend, c.generation);
}

} // namespace engine
