/*
 * Turns the recorded draws of a frame into one shared vertex array, lists of runs for sky, water
 * and billboards, and a description of the terrain. A run is a range of vertices drawn with one
 * state. Build resets the counters, works out the light factors that AddBillboard needs and then
 * handles the records in order. The methods that write vertices check for room first and leave out
 * a draw that does not fit. The returned frame points into the builder's own arrays and the
 * world's lights, so it is good only until the next Build and while both exist.
 */
#include "engine/scene3d/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Math.h"
#include "engine/core/TextureRegistry.h"
#include "engine/render2d/Batch2D.h"
#include "engine/scene3d/Billboard.h"
#include "engine/scene3d/SkyShape.h"
#include "engine/scene3d/TerrainModel.h"
#include "engine/scene3d/World3D.h"

namespace engine {
namespace {

// A missing registry and an unknown index both give 0, so callers need no check of their own.
uint32_t Handle(const TextureRegistry* textures, int index) {
    if (!textures) return 0;
    const TextureEntry* e = textures->Get(index);
    return e ? e->handle : 0;
}

// GL state of a draw; fogBlack: an adding blend must fade out in fog rather than towards its colour.
Run3D RunState(const DrawRecord& r, uint32_t texture, bool& fogBlack) {
    Run3D run;
    run.texture = texture;
    fogBlack = false;
    switch (r.blend) {
    case Blend3D::Opaque:
        run.blend = false;
        // Returns early, so the record's own depthWrite and alphaTest have no effect on an opaque
        // draw.
        run.depthWrite = true;
        return run;
    case Blend3D::Alpha:
        break;
    case Blend3D::Additive:
        run.dst = BlendFactor::One;
        fogBlack = true;
        break;
    case Blend3D::Pair:
        run.src = r.pairSrc;
        run.dst = r.pairDst;
        // A pair that keeps the whole destination adds light just as Additive does, so it gets the
        // same fog treatment.
        fogBlack = r.pairDst == BlendFactor::One;
        break;
    }
    run.depthWrite = r.depthWrite;
    run.alphaTest = r.alphaTest;
    return run;
}

// Leaves out first and count, which say where a run lies and not how it is drawn. A state field
// missing here would let draws with different settings merge into one run.
bool SameState(const Run3D& a, const Run3D& b) {
    return a.texture == b.texture && a.src == b.src && a.dst == b.dst && a.blend == b.blend &&
           a.depthWrite == b.depthWrite && a.alphaTest == b.alphaTest && a.sampling == b.sampling;
}

// Packs three per-vertex values: fog in the lowest byte, the alpha reference in the next and black
// fog in the third. Fog with a reference of 128 and no black fog gives 0x80FF.
uint32_t Extra(bool fog, uint8_t alphaRef, bool fogBlack) {
    return (fog ? 0xFFu : 0u) | (static_cast<uint32_t>(alphaRef) << 8) | (fogBlack ? 0xFF0000u : 0u);
}

uint32_t Scaled(uint32_t argb, const float* f) {
    const auto ch = [&](int shift, float k) {
        const float v = static_cast<float>((argb >> shift) & 0xFFu) * k;
        return static_cast<uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)) << shift;
    };
    return (argb & 0xFF000000u) | ch(16, f[0]) | ch(8, f[1]) | ch(0, f[2]);
}

// Writes two triangles that share the diagonal from corner 0 to corner 2. The caller must have
// made sure of room for six vertices.
void Quad(Vertex3D* v, const float corners[4][3], const float uv[4][2], uint32_t rgba, uint32_t extra) {
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        const int c = kOrder[i];
        v[i] = Vertex3D{corners[c][0], corners[c][1], corners[c][2], uv[c][0], uv[c][1], rgba, extra};
    }
}

} // namespace

// The run array needs no check when filled: a billboard adds at most one run, and the recorder
// holds no more than kCapacity records.
FrameBuilder::FrameBuilder()
    : vertices_(new Vertex3D[kMaxVertices]), runs_(new Run3D[FrameRecorder::kCapacity]) {}

// Works out one red, green and blue factor per material, once per frame. Light is measured against
// the camera's forward axis and not each quad's own rotation, so all billboards of a material
// share the result.
void FrameBuilder::LightFactors(const World3DState& world, const CameraBasis& basis) {
    // One more than the list, because index 0 is the default material.
    const size_t n = world.materials.size() + 1;
    if (litFactors_.size() < n * 3) litFactors_.resize(n * 3);
    for (size_t m = 0; m < n; ++m) {
        const Material3D& mat = world.MaterialAt(static_cast<int>(m));
        for (int k = 0; k < 3; ++k) {
            float f = mat.emissive[k] + mat.ambient[k];
            for (int l = 0; l < world.lightCount; ++l) {
                const Light3D& light = world.lights[static_cast<size_t>(l)];
                // Both faces of a quad are lit alike: a mirrored soldier must look like an unmirrored one.
                const float facing =
                    std::fabs(light.dir[0] * basis.forward[0] + light.dir[1] * basis.forward[1] +
                              light.dir[2] * basis.forward[2]);
                // With emissive 0, ambient 0.2, diffuse 0.8, a light of 1 and a facing of 0.5 the
                // factor is 0.2 + 0.8 * 0.5 = 0.6.
                f += mat.diffuse[k] * light.colour[k] * facing;
            }
            litFactors_[m * 3 + static_cast<size_t>(k)] = std::clamp(f, 0.0f, 1.0f);
        }
    }
}

namespace {

// The texture's visible outline, when drawing only inside it gives the same pixels: a blend that scales
// by texture alpha or an alpha test leaves fully transparent texels untouched, and the draw must show the
// whole picture once (offset 0, tile 1, either way round).
const AlphaOutline* UsableOutline(const DrawRecord& r, const Run3D& state, const TextureEntry* texture) {
    // Fewer than three points enclose no area, so such an outline counts as absent.
    if (!texture || texture->outline.count < 3) return nullptr;
    const bool clearIsUntouched = r.alphaTest || (state.blend && state.src == BlendFactor::SrcAlpha);
    const auto whole = [](float offset, float tile) {
        return (offset == 0 && tile == 1) || (offset == 1 && tile == -1);
    };
    if (!clearIsUntouched || !whole(r.uvOffset[0], r.uvTile[0]) || !whole(r.uvOffset[1], r.uvTile[1]))
        return nullptr;
    return &texture->outline;
}

} // namespace

void FrameBuilder::AddBillboard(const DrawRecord& r, const CameraBasis& basis,
                                const TextureRegistry* textures) {
    const TextureEntry* entry = textures ? textures->Get(r.texture) : nullptr;
    bool fogBlack = false;
    Run3D state = RunState(r, entry ? entry->handle : 0, fogBlack);
    const AlphaOutline* outline = UsableOutline(r, state, entry);
    if (outline && !Room(OutlineFanVertices(*outline))) outline = nullptr; // a full frame falls back to quads
    const int vertices = outline ? OutlineFanVertices(*outline) : 6;
    // The quad is dropped before anything is written, which leaves the vertices and runs
    // consistent.
    if (!Room(vertices)) return;
    float corners[4][3];
    BillboardCorners(r, basis, corners);
    const float u0 = r.uvOffset[0], v0 = r.uvOffset[1];
    const float u1 = u0 + r.uvTile[0], v1 = v0 + r.uvTile[1];
    uint32_t argb = r.colour;
    // A material only means something lit: a mesh given one is lit even without the lighting switch.
    if (r.lit || r.material > 0) {
        // A material number beyond the factor table falls back to the default material instead of
        // reading past the end.
        const size_t m = r.material > 0 && static_cast<size_t>(r.material) * 3 < litFactors_.size()
                             ? static_cast<size_t>(r.material)
                             : 0;
        argb = Scaled(argb, &litFactors_[m * 3]);
    }
    // The reference is sent as 0 when the alpha test is off, whatever the record still holds.
    const uint32_t rgba = VertexColour(argb), extra = Extra(r.fog, r.alphaTest ? r.alphaRef : 0, fogBlack);
    if (outline) {
        // The quad is a parallelogram: a point of the picture maps onto it linearly.
        WriteOutlineFan(*outline, &vertices_[vertexCount_], [&](const float* uv) {
            // The fractions across and down the quad. UsableOutline admits only tiles of 1 and -1,
            // so the divisors are not zero. Mirrored, with u0 = 1 and u1 = 0, a point at u 0.25
            // lies at (0.25 - 1) / -1 = 0.75 of the width.
            const float a = (uv[0] - u0) / (u1 - u0), b = (uv[1] - v0) / (v1 - v0);
            Vertex3D v{0, 0, 0, uv[0], uv[1], rgba, extra};
            float* p[3] = {&v.x, &v.y, &v.z};
            for (int k = 0; k < 3; ++k)
                *p[k] =
                    corners[0][k] + a * (corners[1][k] - corners[0][k]) + b * (corners[3][k] - corners[0][k]);
            return v;
        });
    } else {
        const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        Quad(&vertices_[vertexCount_], corners, uv, rgba, extra);
    }
    Run3D* last = runCount_ > 0 ? &runs_[runCount_ - 1] : nullptr;
    // Only the latest run may grow, which keeps the recorded drawing order. It must also end where
    // the new vertices begin: sky or water recorded in between puts its own vertices there and
    // forces a new run.
    if (last && SameState(*last, state) && last->first + last->count == vertexCount_) {
        last->count += vertices;
    } else {
        state.first = vertexCount_;
        state.count = vertices;
        runs_[runCount_++] = state;
    }
    vertexCount_ += vertices;
}

void FrameBuilder::AddSky(const DrawRecord& r, const TextureRegistry* textures) {
    const auto* sky = static_cast<const SkyShape*>(r.source);
    // The 18 vertices are three bands of six, so a sky is added whole or not at all. The source is
    // null once Forget has removed the shape.
    if (!sky || !sky->built || skyRunCount_ == kMaxSideRuns || !Room(18)) return;
    // Only the record's position moves the sheet; its scale and rotation are not used.
    const float x1 = sky->x1 + r.pos[0], x2 = sky->x2 + r.pos[0], z = sky->z + r.pos[2];
    const float yb = sky->yBottom + r.pos[1], yt = sky->yTop + r.pos[1];
    const float u0 = r.uvOffset[0], u1 = u0 + sky->tileU * r.uvTile[0];
    // The picture, and beyond its top and bottom edges its edge rows (sampling clamps up and down), so no
    // view runs off the sheet. Bands: low y, high y, v at the low edge, v at the high edge.
    constexpr float kFar = 10000.0f;
    const float vTop = r.uvOffset[1], vBottom = vTop + sky->tileV * r.uvTile[1];
    const float bands[3][4] = {
        {yt, kFar, vTop, vTop}, {yb, yt, vBottom, vTop}, {-kFar, yb, vBottom, vBottom}};
    Run3D run;
    run.texture = Handle(textures, r.texture);
    run.blend = false;
    run.sampling = Sampling::RepeatU;
    run.first = vertexCount_;
    // Alpha is forced to full, in keeping with the blending switched off above.
    const uint32_t rgba = VertexColour(r.colour | 0xFF000000u);
    const uint32_t extra = Extra(r.fog, 0, false);
    for (const auto& b : bands) {
        const float corners[4][3] = {{x1, b[1], z}, {x2, b[1], z}, {x2, b[0], z}, {x1, b[0], z}};
        const float uv[4][2] = {{u0, b[3]}, {u1, b[3]}, {u1, b[2]}, {u0, b[2]}};
        Quad(&vertices_[vertexCount_], corners, uv, rgba, extra);
        vertexCount_ += 6;
    }
    run.count = vertexCount_ - run.first;
    skyRuns_[skyRunCount_++] = run;
}

void FrameBuilder::AddWater(const DrawRecord& r, const TextureRegistry* textures, double seconds) {
    const auto* model = static_cast<const TerrainModel*>(r.source);
    constexpr float kTile = 8.0f;   // world units per repeat of the water picture
    constexpr double kDrift = 0.02; // repeats per second per unit of motion
    constexpr float kRow = 8.0f;    // depth of one row: fog is worked out per corner
    // An extent of 100 gives 13 rows of about 7.7 units; one of 600 would need 75 and is held to
    // 64 deeper rows. Without a model the count is 0 and the next line returns.
    const int rows = model ? ClampToInt(std::ceil(model->ExtentZ() / kRow), 1, 64) : 0;
    if (!model || waterRunCount_ == kMaxSideRuns || !Room(rows * 6)) return;
    // Whole repeats are removed while the value is still a double, so the drift stays smooth
    // however long the game runs. The jump does not show because the picture repeats: a motion of
    // 5 after 101 seconds gives 10.1, which becomes 0.1.
    const float du =
        static_cast<float>(std::fmod(model->waterMotion[0] * seconds * kDrift, 1.0)) + model->waterMotion[2];
    const float dv = static_cast<float>(std::fmod(model->waterMotion[1] * seconds * kDrift, 1.0)) +
                     model->waterMotion[2] * 0.5f;
    const float x2 = model->ExtentX(), y = model->waterHeight;
    Run3D run;
    run.texture = Handle(textures, r.texture);
    // The coordinates grow by one every kTile units and run well past 1, so the picture has to
    // repeat both ways.
    run.sampling = Sampling::Repeat;
    run.first = vertexCount_;
    const uint32_t rgba = VertexColour(r.colour), extra = Extra(r.fog, 0, false);
    for (int row = 0; row < rows; ++row) {
        const float z1 = static_cast<float>(row) * model->ExtentZ() / static_cast<float>(rows);
        const float z2 = static_cast<float>(row + 1) * model->ExtentZ() / static_cast<float>(rows);
        const float corners[4][3] = {{0, y, z2}, {x2, y, z2}, {x2, y, z1}, {0, y, z1}};
        const float uv[4][2] = {{du, dv + z2 / kTile},
                                {du + x2 / kTile, dv + z2 / kTile},
                                {du + x2 / kTile, dv + z1 / kTile},
                                {du, dv + z1 / kTile}};
        Quad(&vertices_[vertexCount_], corners, uv, rgba, extra);
        vertexCount_ += 6;
    }
    run.count = vertexCount_ - run.first;
    waterRuns_[waterRunCount_++] = run;
}

void FrameBuilder::AddTerrain(const DrawRecord& r, const World3DState& world, const BuildInputs& in) {
    auto* model = const_cast<TerrainModel*>(static_cast<const TerrainModel*>(r.source));
    if (!model) return;
    const uint32_t colourMap = Handle(in.textures, model->colourMap);
    // Comes before the mesh, shaded colour and shadow handles are read from the model below.
    if (in.backend) model->EnsureUploaded(*in.backend, in.generation, colourMap);
    // The camera looks along +z: what it can see widens with depth up to the far distance.
    const float halfFov = std::clamp(in.view.fovDegrees, 1.0f, 170.0f) * 0.5f * 3.14159265f / 180.0f;
    TerrainModel::View view;
    view.x = in.view.pos[0];
    view.z = in.view.pos[2];
    view.reach = in.view.farDistance + 1.0f;
    // Half again as wide, for the camera's roll and the frame's aspect.
    view.halfWidthPerDepth = std::tan(halfFov) * std::max(in.view.aspect, 1.0f) * 1.5f;
    view.margin = 4.0f;
    const int n = model->VisibleRanges(view, rangeFirst_, rangeCount_, kMaxRanges);
    terrain_ = TerrainDraw{};
    terrain_.mesh = model->MeshHandle();
    // These arrays are members because the frame still refers to them after this method has
    // returned.
    terrain_.chunkFirst = rangeFirst_;
    terrain_.chunkCount = rangeCount_;
    terrain_.chunks = n;
    // The shaded colour texture is preferred; the plain colour map stands in while its handle is
    // 0.
    terrain_.colourMap = model->ShadedColourHandle() ? model->ShadedColourHandle() : colourMap;
    terrain_.detail = model->detailOn ? Handle(in.textures, model->detailMap) : 0;
    terrain_.detailStrength = model->detailOn ? model->detailStrength : 0.0f;
    terrain_.shadows = model->ShadowHandle();
    terrain_.extentX = model->ExtentX();
    terrain_.extentZ = model->ExtentZ();
    terrain_.material = world.MaterialAt(model->material);
    terrain_.lit = r.lit;
    terrain_.fog = r.fog;
    hasTerrain_ = true;
}

const Frame3D& FrameBuilder::Build(const FrameRecorder& records, const World3DState& world,
                                   const BuildInputs& in) {
    const ViewMatrices view = MakeView(in.view);
    vertexCount_ = runCount_ = skyRunCount_ = waterRunCount_ = 0;
    hasTerrain_ = false;
    // Must precede the loop, as AddBillboard reads the factors for lit draws.
    LightFactors(world, view.billboards);
    for (int i = 0; i < records.Count(); ++i) {
        const DrawRecord& r = records.At(i);
        switch (r.kind) {
        case DrawKind::Billboard:
            AddBillboard(r, view.billboards, in.textures);
            break;
        case DrawKind::Sky:
            AddSky(r, in.textures);
            break;
        case DrawKind::Water:
            AddWater(r, in.textures, in.seconds);
            break;
        case DrawKind::Terrain:
            // One terrain is drawn per frame, the first whose model is still there. A record with
            // a null source leaves hasTerrain_ unset, so a later terrain can still be used.
            if (!hasTerrain_) AddTerrain(r, world, in);
            break;
        }
    }
    frame_ = Frame3D{};
    std::copy_n(glm::value_ptr(view.viewProj), 16, frame_.viewProj);
    std::copy_n(glm::value_ptr(view.view), 16, frame_.view);
    frame_.fogStart = world.fogStart;
    frame_.fogEnd = world.fogEnd;
    std::copy_n(world.fogColour, 3, frame_.fogColour);
    frame_.lights = world.lights.data();
    frame_.lightCount = world.lightCount;
    // A null pointer tells the back end there is no terrain, so values left in terrain_ from an
    // earlier frame are not passed on.
    frame_.terrain = hasTerrain_ ? &terrain_ : nullptr;
    frame_.vertices = vertices_.get();
    frame_.vertexCount = vertexCount_;
    frame_.skyRuns = skyRuns_;
    frame_.skyRunCount = skyRunCount_;
    frame_.waterRuns = waterRuns_;
    frame_.waterRunCount = waterRunCount_;
    frame_.runs = runs_.get();
    frame_.runCount = runCount_;
    return frame_;
}

} // namespace engine
