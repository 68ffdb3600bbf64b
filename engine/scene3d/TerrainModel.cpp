/*
 * Keeps a height grid and derives from it the height queries, the triangle mesh with its culling
 * chunks, and the back-end objects. New heights drop the derived mesh, which is rebuilt when
 * vertices or indices are next asked for; VisibleRanges only reads the chunks, so one of those
 * calls or EnsureUploaded must come first. Shadows collect in a picture on the CPU and reach the
 * back end in EnsureUploaded, either folded into a copy of the colour map or as a separate
 * overlay. Dirty flags and a generation number decide what is remade.
 */
#include "engine/scene3d/TerrainModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Math.h"
#include "engine/backend/Backend.h"
#include "engine/image/ImageOps.h"
#include "engine/scene3d/ShadowBake.h"

namespace engine {
namespace {

// Sample index and fraction along one axis, clamped to the grid (as the height-map format defines).
void Axis(float v, float spacing, uint32_t count, uint32_t& i0, float& t) {
    // With spacing 2 and 5 samples, v = 7 gives cell 3 and fraction 0.5. At or past the far edge f
    // is 4, which starts no cell, so the result is cell 3 with fraction 1. The count must not be
    // 0, or count - 1 wraps; HeightAt checks that first.
    float f = v / spacing;
    if (!(f > 0.0f)) f = 0.0f; // also NaN
    const float last = static_cast<float>(count - 1);
    if (f > last) f = last;
    i0 = static_cast<uint32_t>(f);
    if (i0 + 1 >= count) i0 = count > 1 ? count - 2 : 0;
    t = count > 1 ? f - static_cast<float>(i0) : 0.0f;
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

TerrainModel::TerrainModel() {
    MakeFlat(formats::kLandscapeLength, formats::kLandscapeDepth);
}

void TerrainModel::MakeFlat(float lengthX, float extentZ) {
    formats::Landscape flat;
    // Two samples a side make a single cell, so the spacing is the full length. A zero, negative
    // or NaN length falls back to the default.
    flat.countX = flat.countZ = 2;
    flat.spacingX = lengthX > 0 ? lengthX : formats::kLandscapeLength;
    flat.spacingZ = extentZ > 0 ? extentZ : formats::kLandscapeDepth;
    flat.heights.assign(4, 0.0f);
    SetHeights(std::move(flat));
}

void TerrainModel::SetHeights(formats::Landscape land) {
    land_ = std::move(land);
    // Samples are fence posts: 5 of them at spacing 2 span 8 units. An axis with fewer than two
    // samples takes one spacing as its extent, which also replaces the wrapped result of a zero
    // count.
    extentX_ = static_cast<float>(land_.countX - 1) * land_.spacingX;
    extentZ_ = static_cast<float>(land_.countZ - 1) * land_.spacingZ;
    if (land_.countX < 2) extentX_ = land_.spacingX;
    if (land_.countZ < 2) extentZ_ = land_.spacingZ;
    Invalidate();
}

void TerrainModel::Invalidate() {
    // The two flags serve different steps: meshBuilt_ makes the accessors rebuild the CPU data,
    // meshDirty_ makes EnsureUploaded replace the back-end mesh. The old handle is kept so that it
    // can be destroyed there.
    meshBuilt_ = false;
    meshDirty_ = true;
    vertices_.clear();
    indices_.clear();
    chunks_.clear();
}

float TerrainModel::HeightAt(float x, float z) const {
    const formats::Landscape& l = land_;
    if (l.countX == 0 || l.countZ == 0) return 0.0f;
    uint32_t ix = 0, iz = 0;
    float tx = 0, tz = 0;
    Axis(x, l.spacingX, l.countX, ix, tx);
    Axis(z, l.spacingZ, l.countZ, iz, tz);
    const uint32_t ix1 = l.countX > 1 ? ix + 1 : ix, iz1 = l.countZ > 1 ? iz + 1 : iz;
    const float h00 = l.At(ix, iz), h10 = l.At(ix1, iz), h01 = l.At(ix, iz1), h11 = l.At(ix1, iz1);
    // Picks the triangle the point lies in, and must use the same diagonal as the indices in
    // BuildMesh. With h00 = 0, h10 = 4, h11 = 6, tx = 0.75 and tz = 0.25 the height is 0 + 3 + 0.5
    // = 3.5. On the diagonal both formulas agree, so there is no step.
    if (tx >= tz) return h00 + tx * (h10 - h00) + tz * (h11 - h10);
    return h00 + tz * (h01 - h00) + tx * (h11 - h01);
}

float TerrainModel::SlopeDegrees(float x1, float z1, float x2, float z2) const {
    const float run = std::hypot(x2 - x1, z2 - z1);
    // Two equal points have no direction and count as level; the negated test catches NaN too.
    if (!(run > 0.0f)) return 0.0f;
    const float rise = HeightAt(x2, z2) - HeightAt(x1, z1);
    return std::atan2(rise, run) * (180.0f / std::numbers::pi_v<float>);
}

void TerrainModel::AddShadow(float x1, float z1, float x2, float z2, uint32_t colour) {
    if (!std::isfinite(x1) || !std::isfinite(z1) || !std::isfinite(x2) || !std::isfinite(z2)) return;
    if (x1 > x2) std::swap(x1, x2);
    if (z1 > z2) std::swap(z1, z2);
    // Empty boxes must go, because the half sizes rx and rz are divisors below. The corners were
    // sorted first, so callers may give them in either order.
    if (x2 - x1 <= 0 || z2 - z1 <= 0 || x2 - x1 > kWidestShadow || z2 - z1 > kWidestShadow) return;
    if (shadows_.empty()) {
        // The overlay is allocated on the first accepted shadow. An extent of 100 gives 200
        // texels; the cap of 4096 is reached at 2048 units, and beyond that the texels get
        // coarser. The scales below come from the real size, so positions still fit.
        shadowW_ = ClampToInt(std::ceil(extentX_ * kShadowTexels), 1, 4096);
        shadowH_ = ClampToInt(std::ceil(extentZ_ * kShadowTexels), 1, 4096);
        shadows_.assign(static_cast<size_t>(shadowW_) * static_cast<size_t>(shadowH_) * 4, 0);
    }
    const float sx = static_cast<float>(shadowW_) / extentX_, sz = static_cast<float>(shadowH_) / extentZ_;
    // Far-off or huge boxes: clamp while still floats, an out-of-range float has no int value.
    const int tx0 = ClampToInt(std::floor(x1 * sx), 0, shadowW_);
    // The differing limits make the loop empty for a box off the terrain: to the left the range is
    // 0 to -1, to the right shadowW_ to shadowW_ - 1.
    const int tx1 = ClampToInt(std::floor(x2 * sx), -1, shadowW_ - 1);
    const int tz0 = ClampToInt(std::floor(z1 * sz), 0, shadowH_);
    const int tz1 = ClampToInt(std::floor(z2 * sz), -1, shadowH_ - 1);
    const float cx = (x1 + x2) * 0.5f, cz = (z1 + z2) * 0.5f, rx = (x2 - x1) * 0.5f, rz = (z2 - z1) * 0.5f;
    // The colour is packed with alpha in the top byte, then red, green and blue.
    const float alpha = static_cast<float>((colour >> 24) & 0xFF) / 255.0f;
    const float rgb[3] = {static_cast<float>((colour >> 16) & 0xFF) / 255.0f,
                          static_cast<float>((colour >> 8) & 0xFF) / 255.0f,
                          static_cast<float>(colour & 0xFF) / 255.0f};
    for (int tz = tz0; tz <= tz1; ++tz) {
        // Offset from the box centre in half sizes, so the edges are at -1 and 1 and the blob is
        // an ellipse filling the box.
        const float v = ((static_cast<float>(tz) + 0.5f) / sz - cz) / rz;
        for (int tx = tx0; tx <= tx1; ++tx) {
            const float u = ((static_cast<float>(tx) + 0.5f) / sx - cx) / rx;
            const float d2 = u * u + v * v;
            if (d2 >= 1.0f) continue;
            // Full strength at the centre; halfway out d2 is 0.25 and 0.5625 of it is left.
            const float a = alpha * (1.0f - d2) * (1.0f - d2); // soft round blob
            uint8_t* p = &shadows_[(static_cast<size_t>(tz) * static_cast<size_t>(shadowW_) + tx) * 4];
            for (int k = 0; k < 3; ++k)
                p[k] = Byte(rgb[k] * a + static_cast<float>(p[k]) / 255.0f * (1.0f - a));
            // Overlapping shadows build up without passing full: 0.5 over 0.5 gives 0.75. The
            // colour uses the same rule with rgb times a, which keeps the overlay premultiplied as
            // BakeShadows expects.
            p[3] = Byte(a + static_cast<float>(p[3]) / 255.0f * (1.0f - a));
        }
    }
    ++shadowCount_;
    shadowsDirty_ = true;
}

void TerrainModel::BuildMesh() {
    const formats::Landscape& l = land_;
    vertices_.clear();
    indices_.clear();
    chunks_.clear();
    if (l.countX < 2 || l.countZ < 2) {
        // A single row or sample: draw it as a flat sheet at that height over the extent.
        const float h = l.countX && l.countZ ? l.At(0, 0) : 0.0f;
        vertices_ = {{0, h, 0, 0, 1, 0},
                     {extentX_, h, 0, 0, 1, 0},
                     {extentX_, h, extentZ_, 0, 1, 0},
                     {0, h, extentZ_, 0, 1, 0}};
        indices_ = {0, 1, 2, 0, 2, 3};
        chunks_.push_back({0, extentX_, 0, extentZ_, 0, 6});
        meshBuilt_ = true;
        return;
    }
    vertices_.reserve(static_cast<size_t>(l.countX) * l.countZ);
    for (uint32_t iz = 0; iz < l.countZ; ++iz)
        for (uint32_t ix = 0; ix < l.countX; ++ix) {
            // Inner samples take the slope across both neighbours, border samples from the one
            // they have. Each axis has at least two samples here, so the divisors below are not
            // zero.
            const uint32_t xl = ix > 0 ? ix - 1 : ix, xr = ix + 1 < l.countX ? ix + 1 : ix;
            const uint32_t zn = iz > 0 ? iz - 1 : iz, zf = iz + 1 < l.countZ ? iz + 1 : iz;
            const float dx = (l.At(xr, iz) - l.At(xl, iz)) / (static_cast<float>(xr - xl) * l.spacingX);
            const float dz = (l.At(ix, zf) - l.At(ix, zn)) / (static_cast<float>(zf - zn) * l.spacingZ);
            // The normal is (-dx, 1, -dz) scaled to length 1; a slope of 1 along x alone gives
            // about (-0.707, 0.707, 0).
            const float inv = 1.0f / std::sqrt(dx * dx + 1.0f + dz * dz);
            vertices_.push_back({static_cast<float>(ix) * l.spacingX, l.At(ix, iz),
                                 static_cast<float>(iz) * l.spacingZ, -dx * inv, inv, -dz * inv});
        }
    const uint32_t cellsX = l.countX - 1, cellsZ = l.countZ - 1;
    // Rows of chunks from near to far, each row left to right: the chunks in view of one row are
    // neighbours in the index buffer and merge into one draw.
    for (uint32_t cz0 = 0; cz0 < cellsZ; cz0 += kChunkCellsZ)
        for (uint32_t cx0 = 0; cx0 < cellsX; cx0 += kChunkCellsX) {
            // The last chunk of a row or column takes what is left: 40 cells along x split into
            // 16, 16 and 8.
            const uint32_t cx1 = std::min(cellsX, cx0 + kChunkCellsX),
                           cz1 = std::min(cellsZ, cz0 + kChunkCellsZ);
            Chunk chunk{static_cast<float>(cx0) * l.spacingX, static_cast<float>(cx1) * l.spacingX,
                        static_cast<float>(cz0) * l.spacingZ, static_cast<float>(cz1) * l.spacingZ,
                        static_cast<int>(indices_.size()),    0};
            for (uint32_t iz = cz0; iz < cz1; ++iz)
                for (uint32_t ix = cx0; ix < cx1; ++ix) {
                    const uint32_t v00 = iz * l.countX + ix, v10 = v00 + 1, v01 = v00 + l.countX,
                                   v11 = v01 + 1;
                    // Both triangles share the edge v00 to v11, the split HeightAt relies on.
                    // Change one and the other must follow, or objects will float above or sink
                    // into the ground.
                    indices_.insert(indices_.end(), {v00, v10, v11, v00, v11, v01});
                }
            chunk.count = static_cast<int>(indices_.size()) - chunk.first;
            chunks_.push_back(chunk);
        }
    meshBuilt_ = true;
}

const std::vector<TerrainVertex>& TerrainModel::Vertices() {
    if (!meshBuilt_) BuildMesh();
    return vertices_;
}

const std::vector<uint32_t>& TerrainModel::Indices() {
    if (!meshBuilt_) BuildMesh();
    return indices_;
}

int TerrainModel::VisibleRanges(const View& view, int* first, int* count, int capacity) const {
    int n = 0;
    for (const Chunk& c : chunks_) {
        // Skips chunks that start at or beyond the reach, or that end more than margin behind the
        // camera.
        if (c.z0 >= view.z + view.reach || c.z1 < view.z - view.margin) continue;
        // The view is widest at the chunk's far edge.
        const float halfWidth = std::max(c.z1 - view.z, 0.0f) * view.halfWidthPerDepth + view.margin;
        if (c.x1 < view.x - halfWidth || c.x0 > view.x + halfWidth) continue;
        // A full chunk has 16 * 4 * 6 = 384 indices, so ranges starting at 0 and 384 become one of
        // 768. This comes before the capacity test, so a full list can still extend its last
        // range.
        if (n > 0 && first[n - 1] + count[n - 1] == c.first) {
            count[n - 1] += c.count;
            continue;
        }
        // Once the list is full, the remaining chunks are dropped; rows run from near to far, so
        // nearer rows are kept first.
        if (n == capacity) break;
        first[n] = c.first;
        count[n] = c.count;
        ++n;
    }
    return n;
}

void TerrainModel::EnsureUploaded(Backend& backend, int generation, uint32_t colourTexture) {
    if (generation_ != generation) {
        // Whatever we held belonged to a back end that is gone.
        meshHandle_ = shadowHandle_ = shadedColourHandle_ = shadedFrom_ = 0;
        generation_ = generation;
        meshDirty_ = true;
        shadowsDirty_ = !shadows_.empty();
    }
    if (meshDirty_ || !meshHandle_) {
        if (meshHandle_) backend.DestroyTerrainMesh(meshHandle_);
        // Building the vertices also fills the chunks that VisibleRanges reads.
        const std::vector<TerrainVertex>& v = Vertices();
        const std::vector<uint32_t>& i = Indices();
        meshHandle_ = backend.CreateTerrainMesh(v.data(), static_cast<int>(v.size()), i.data(),
                                                static_cast<int>(i.size()));
        meshDirty_ = false;
    }
    // A different colour map needs a new bake even if no shadow was added.
    if (shadowsDirty_ || (!shadows_.empty() && shadedFrom_ != colourTexture))
        UploadShadows(backend, colourTexture);
}

void TerrainModel::UploadShadows(Backend& backend, uint32_t colourTexture) {
    for (uint32_t* h : {&shadowHandle_, &shadedColourHandle_})
        if (*h) backend.DestroyTexture(*h);
    shadowHandle_ = shadedColourHandle_ = 0;
    // Recorded before the outcome is known, so a map that cannot be read is not tried again on
    // every call.
    shadedFrom_ = colourTexture;
    shadowsDirty_ = false;
    if (shadows_.empty()) return;
    Image colour;
    if (colourTexture && backend.ReadTexture(colourTexture, colour.width, colour.height, colour.rgba)) {
        // At least half the overlay's detail, or small shadows would smear away; the shadows are soft blobs,
        // so half is plenty and keeps the bake and the picture small.
        ResizeImage(colour, std::max(colour.width, shadowW_ / 2), std::max(colour.height, shadowH_ / 2));
        BakeShadows(colour.rgba, colour.width, colour.height, shadows_, shadowW_, shadowH_);
        shadedColourHandle_ = backend.CreateTexture(colour.width, colour.height, colour.rgba.data());
    }
    // Also the way out when the shaded texture could not be created. At most one of the two
    // handles is set.
    if (!shadedColourHandle_) shadowHandle_ = backend.CreateTexture(shadowW_, shadowH_, shadows_.data());
}

void TerrainModel::Release(Backend& backend, int generation) {
    // Handles from another generation are forgotten without being destroyed, as they do not belong
    // to this back end. The CPU data stays, and the dirty flags let the next EnsureUploaded make
    // everything again.
    if (generation_ == generation) {
        if (meshHandle_) backend.DestroyTerrainMesh(meshHandle_);
        if (shadowHandle_) backend.DestroyTexture(shadowHandle_);
        if (shadedColourHandle_) backend.DestroyTexture(shadedColourHandle_);
    }
    meshHandle_ = shadowHandle_ = shadedColourHandle_ = shadedFrom_ = 0;
    meshDirty_ = true;
    shadowsDirty_ = !shadows_.empty();
}

} // namespace engine
