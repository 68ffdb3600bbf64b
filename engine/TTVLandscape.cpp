/*
 * Holds the terrain model that the setters fill and records draws of it. Render and RenderPass
 * each queue a record that points at the model and copies its material, texture and the current
 * fog switch, so changes to those affect later records only. When no height map can be read the
 * model is made flat, which keeps height and slope queries answerable.
 */
#include "TTVLandscape.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "core/EngineContext.h"
#include "scene3d/TerrainModel.h"
#include "scene3d/World3D.h"

namespace {

// Largest file a valid height map can be: the header and the biggest grid the format allows.
constexpr std::uintmax_t kMaxFileSize =
    formats::kLandscapeHeaderSize +
    std::uintmax_t(formats::kLandscapeMaxSamples) * formats::kLandscapeMaxSamples * 4;

// The size is checked before the buffer grows, so an oversized file is turned down without
// allocating for it. A read that ends short also counts as failure.
bool ReadWhole(const std::string& path, std::vector<uint8_t>& out) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileSize) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
    return static_cast<std::uintmax_t>(in.gcount()) == size;
}

} // namespace

TTVLandscape::TTVLandscape() : model_(std::make_unique<tv::TerrainModel>()) {}

TTVLandscape::~TTVLandscape() {
    Destroy();
}

void TTVLandscape::SetSetupValueA(int) {}
void TTVLandscape::SetSetupValueB(float) {}
void TTVLandscape::SetSetupValueC(bool) {}
void TTVLandscape::SetSetupValueD(int) {}
void TTVLandscape::SetSetupValueE(bool, int, int) {}

bool TTVLandscape::LoadHeightMap(const std::string& path, int) {
    const std::string resolved = tv::ResolvePath(path);
    std::vector<uint8_t> bytes;
    std::optional<formats::Landscape> land;
    if (ReadWhole(resolved, bytes)) land = formats::DecodeLandscape(bytes.data(), bytes.size());
    // An unreadable file and one that fails to decode both leave land empty and share this
    // fallback.
    if (!land) {
        tv::Ctx().log.Add("Uszkodzona lub brakujaca mapa wysokosci, teren plaski: " + resolved);
        model_->MakeFlat(formats::kLandscapeLength, formats::kLandscapeDepth);
        // Clearing the flag lets SetSetupValueF resize the flat ground again, even if an earlier
        // map had loaded.
        loaded_ = false;
        return false;
    }
    model_->SetHeights(std::move(*land));
    loaded_ = true;
    return true;
}

void TTVLandscape::SetTexture(int texture, int, int, int, int, int) {
    model_->colourMap = texture;
}

void TTVLandscape::SetDetailMode(bool on, float strength, float, float) {
    model_->detailOn = on;
    model_->detailStrength = strength;
}

void TTVLandscape::SetDetailTex(int texture) {
    model_->detailMap = texture;
}

void TTVLandscape::SetMaterial(int material, bool, bool) {
    model_->material = material;
}

// Zero or negative sizes are ignored. Call it after a failed load: LoadHeightMap replaces the size
// either way, with the map's own or with the default flat one.
void TTVLandscape::SetSetupValueF(float lengthX, float extentZ, bool) {
    // The size of a terrain without a height map; a loaded map keeps its own.
    if (!loaded_ && lengthX > 0 && extentZ > 0) model_->MakeFlat(lengthX, extentZ);
}

// Only x is halved: x1 = 200 and x2 = 260 cover world x 100 to 130, while z passes unchanged.
void TTVLandscape::AddShadowDecal(int, uint32_t color, float x1, float z1, float x2, float z2, float, float,
                                  float, float, float, float) {
    // x comes doubled.
    model_->AddShadow(x1 * 0.5f, z1, x2 * 0.5f, z2, color);
}

int TTVLandscape::ShadowCount() const {
    return model_->ShadowCount();
}

void TTVLandscape::SetWaterTexture(int texture) {
    model_->waterTexture = texture;
}
void TTVLandscape::SetWaterValue(int) {}
void TTVLandscape::SetWaterEnable(bool on) {
    model_->waterOn = on;
}
void TTVLandscape::SetWaterHeight(float height) {
    model_->waterHeight = height;
}
void TTVLandscape::SetWaterOptions(bool, bool, int, int, float, float, float) {}
void TTVLandscape::SetWaterMotion(float du, float dv, float wave) {
    model_->waterMotion[0] = du;
    model_->waterMotion[1] = dv;
    model_->waterMotion[2] = wave;
}

float TTVLandscape::GetHeight(float x, float z) const {
    return model_->HeightAt(x, z);
}

float TTVLandscape::GetSlope(float x1, float z1, float x2, float z2) const {
    return model_->SlopeDegrees(x1, z1, x2, z2);
}

// Water blends over the picture and writes no depth, so it does not hide later draws behind it;
// terrain is opaque and does write depth. If the recorder has no record to give, the draw is
// dropped silently.
void TTVLandscape::Record(bool water) {
    tv::World3DState& w = tv::World3D();
    tv::DrawRecord* r = w.recorder.Next();
    if (!r) return;
    *r = tv::DrawRecord{};
    r->kind = water ? tv::DrawKind::Water : tv::DrawKind::Terrain;
    r->source = model_.get();
    r->material = model_->material;
    r->texture = water ? model_->waterTexture : model_->colourMap;
    r->blend = water ? tv::Blend3D::Alpha : tv::Blend3D::Opaque;
    r->depthWrite = !water;
    r->lit = true;
    r->fog = w.fogOn;
}

void TTVLandscape::RenderPass(bool, bool) {
    if (model_->waterOn) Record(true);
}

void TTVLandscape::Render(bool) {
    Record(false);
}

// Queued records hold a plain pointer to the model, so they are forgotten before anything is
// released. The destructor calls this again after an explicit call, so Release has to tolerate
// running twice.
void TTVLandscape::Destroy() {
    tv::World3D().recorder.Forget(model_.get());
    tv::EngineContext& c = tv::Ctx();
    model_->Release(*c.backend, c.generation);
}
