#pragma once
// What a 2-D batch looks like, so the back end can draw it the cheapest way that gives the same pixels.
#include "engine/backend/Backend.h"

namespace engine {

// Every vertex colour is opaque white: the texture's colour passes unchanged.
bool AllOpaqueWhite(const Vertex2D* vertices, int count);

// Every quad (six vertices, corners 0, 1, 2, 5) is axis-aligned on whole pixels and maps one texel of a
// texW x texH texture to exactly one pixel (either way up): nearest sampling reads the same values as
// bilinear there.
bool IsPixelExact(const Vertex2D* vertices, int count, int texW, int texH);

// A rectangle from y1 to y2 showing texture rows v1 to v2 of a picture texH high puts every pixel centre
// on a texel row's centre: one texel per pixel vertically, on whole rows.
bool RowsMatchPixels(float y1, float y2, float v1, float v2, int texH);

// The quads (the first few axis-aligned ones) cover the whole width x height target between them.
bool CoversTarget(const Vertex2D* vertices, int count, int width, int height);

// Ordinary alpha blending of something opaque everywhere (no texture or an opaque one, every vertex
// alpha 1): blending would change nothing, so it can be off.
bool IsOpaqueDraw(const Vertex2D* vertices, int count, const BatchState& state);

// An opaque draw with a texture and white vertices: the shader can be a bare texture read.
bool IsOpaqueCopy(const Vertex2D* vertices, int count, const BatchState& state);

} // namespace engine
