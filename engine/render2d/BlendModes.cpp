#include "engine/render2d/BlendModes.h"

namespace engine {

bool NumberedBlendFactor(int n, BlendFactor& out) {
    static constexpr BlendFactor kTable[] = {
        BlendFactor::Zero,     BlendFactor::One,         BlendFactor::SrcColor, BlendFactor::InvSrcColor,
        BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha, BlendFactor::DstAlpha, BlendFactor::InvDstAlpha,
        BlendFactor::DstColor, BlendFactor::InvDstColor,
    };
    if (n < 1 || n > 10) return false;
    out = kTable[n - 1];
    return true;
}

BatchState AlphaPresetState(int mode) {
    BatchState s;
    s.src = BlendFactor::SrcAlpha;
    s.dst = BlendFactor::InvSrcAlpha;
    s.ignoreTextureAlpha = (mode == 0);
    return s;
}

BatchState BlendPairState(const BatchState& base, int source, int destination, int enable) {
    BatchState s = base;
    s.premultiply = false;
    if (enable == 0) {
        s.src = BlendFactor::SrcAlpha;
        s.dst = BlendFactor::InvSrcAlpha;
        return s;
    }
    if (source == 6 && destination == 5) {
        s.premultiply = true;
        s.src = BlendFactor::One;
        s.dst = BlendFactor::One;
        return s;
    }
    if (source == 7 && destination == 5) {
        s.premultiply = true;
        s.src = BlendFactor::One;
        s.dst = BlendFactor::InvSrcColor;
        return s;
    }
    BlendFactor src, dst;
    if (NumberedBlendFactor(source, src) && NumberedBlendFactor(destination, dst)) {
        s.src = src;
        s.dst = dst;
    }
    return s;
}

} // namespace engine
