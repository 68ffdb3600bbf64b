#pragma once
// The small integers the game passes for blending, turned into factors: 2-D batch state here, and the
// factor pairs of Mesh::SetBlendingModeEx through NumberedBlendFactor.
//
// Alpha presets: 0 treats textures as opaque (their alpha is ignored, vertex alpha still blends, so a
// render surface composes solidly and gradient boxes still fade); any other preset blends by alpha.
//
// Blend pairs use the D3D numbering (1 ZERO, 2 ONE, 3 SRCCOLOR, 4 INVSRCCOLOR, 5 SRCALPHA, 6 INVSRCALPHA,
// 7 DESTALPHA, 8 INVDESTALPHA, 9 DESTCOLOR, 10 INVDESTCOLOR) except for the two pairs the game relies on:
//   (6, 5) additive glow: result = dst + src * srcAlpha;
//   (7, 5) tint (screen blend): result = dst + src * srcAlpha * (1 - dst), which washes the picture
//          towards the colour by its alpha and never darkens it.
// A third argument of 0 returns to the current alpha preset.
#include "engine/backend/Backend.h"

namespace engine {

// A factor by the D3D numbering above; false outside 1..10.
bool NumberedBlendFactor(int n, BlendFactor& out);

BatchState AlphaPresetState(int mode);
// base carries the texture and the alpha preset's texture handling.
BatchState BlendPairState(const BatchState& base, int source, int destination, int enable);

} // namespace engine
