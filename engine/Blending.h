#pragma once
// How drawn colour meets the picture under it: the blend factors and the named blend modes of the
// public calls (Mesh, Screen2D).
#include <cstdint>

namespace engine {

// Factors of a blend pair: result = colour * source factor + picture * destination factor.
enum class BlendFactor : uint8_t {
    Zero,
    One,
    SrcColor,
    InvSrcColor,
    SrcAlpha,
    InvSrcAlpha,
    DstAlpha,
    InvDstAlpha,
    DstColor,
    InvDstColor,
};

// A mesh's blending: drawn solid, blended by alpha, or added to the picture by alpha.
enum class MeshBlend : uint8_t { Opaque, Alpha, Additive };

// How 2-D drawing treats texture alpha: textures count as opaque (vertex alpha still blends, so a render
// surface composes solidly and gradient boxes still fade), or everything blends by alpha.
enum class AlphaMode : uint8_t { OpaqueTextures, Blend };

// The 2-D blends the overlays use over the alpha mode:
//   Glow adds the colour by its alpha: result = picture + colour * alpha;
//   Tint washes the picture towards the colour by its alpha and never darkens it (a screen blend):
//   result = picture + colour * alpha * (1 - picture).
enum class Blend2D : uint8_t { Glow, Tint };

} // namespace engine
