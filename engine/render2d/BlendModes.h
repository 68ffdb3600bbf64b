#pragma once
// The public blend choices (engine/Blending.h) turned into 2-D batch state.
//
// The alpha mode OpaqueTextures treats textures as opaque (their alpha is ignored, vertex alpha still
// blends, so a render surface composes solidly and gradient boxes still fade); Blend blends by alpha.
// Glow and Tint premultiply by alpha in the shader:
//   Glow: result = dst + src * srcAlpha;
//   Tint: result = dst + src * srcAlpha * (1 - dst), which washes the picture towards the colour by its
//         alpha and never darkens it.
#include "engine/Blending.h"
#include "engine/backend/Backend.h"

namespace engine {

BatchState AlphaModeState(AlphaMode mode);
// base carries the texture and the alpha mode's texture handling.
BatchState BlendModeState(const BatchState& base, Blend2D mode);
BatchState BlendFactorState(const BatchState& base, BlendFactor source, BlendFactor destination);

} // namespace engine
