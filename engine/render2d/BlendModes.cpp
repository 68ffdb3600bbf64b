/*
 * Builds the BatchState for each kind of blend choice. The two functions that take a base copy it
 * and replace only the premultiply flag and the two factors, so the texture and its alpha handling
 * carry over.
 */
#include "engine/render2d/BlendModes.h"

namespace engine {

BatchState AlphaModeState(AlphaMode mode) {
    BatchState s;
    s.src = BlendFactor::SrcAlpha;
    s.dst = BlendFactor::InvSrcAlpha;
    s.ignoreTextureAlpha = (mode == AlphaMode::OpaqueTextures);
    return s;
}

BatchState BlendModeState(const BatchState& base, Blend2D mode) {
    BatchState s = base;
    s.premultiply = true;
    s.src = BlendFactor::One;
    s.dst = mode == Blend2D::Glow ? BlendFactor::One : BlendFactor::InvSrcColor;
    return s;
}

BatchState BlendFactorState(const BatchState& base, BlendFactor source, BlendFactor destination) {
    BatchState s = base;
    s.premultiply = false;
    s.src = source;
    s.dst = destination;
    return s;
}

} // namespace engine
