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

// One of the quads covers the whole width x height target.
bool CoversTarget(const Vertex2D* vertices, int count, int width, int height);

// The batch can be drawn as a plain copy: opaque texture, white vertices, ordinary alpha blending (which
// then changes nothing), so blending can be off and the shader a bare texture read.
bool IsOpaqueCopy(const Vertex2D* vertices, int count, const BatchState& state);

} // namespace engine
