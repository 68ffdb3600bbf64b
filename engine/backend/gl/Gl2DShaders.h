#pragma once
// GLSL of the 2-D pass: the general textured program and the cheaper ones the back end picks when a
// batch allows (plain colour, opaque copy, shifted copies summed).

namespace gl2d {

inline const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColour;
uniform vec2 uScale;
uniform vec2 uOffset;
out vec2 vUV;
out vec4 vColour;
void main() {
    gl_Position = vec4(aPos * uScale + uOffset, 0.0, 1.0);
    vUV = aUV;
    vColour = aColour;
}
)";

inline const char* kFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColour;
uniform sampler2D uTexture;
uniform float uIgnoreAlpha;
uniform float uPremultiply;
out vec4 fragColour;
void main() {
    vec4 t = texture(uTexture, vUV);
    t.a = mix(t.a, 1.0, uIgnoreAlpha);
    vec4 c = t * vColour;
    c.rgb *= mix(1.0, c.a, uPremultiply);
    fragColour = c;
}
)";

// Plain colour, no texture to read (boxes, gradients).
inline const char* kColourFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColour;
uniform float uPremultiply;
out vec4 fragColour;
void main() {
    fragColour = vec4(vColour.rgb * mix(1.0, vColour.a, uPremultiply), vColour.a);
}
)";

// A straight copy of an opaque picture: nothing to multiply or blend.
inline const char* kCopyFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    fragColour = vec4(texture(uTexture, vUV).rgb, 1.0);
}
)";

// Shifted copies of a picture summed in one adding pass (see BatchState::taps). Texel rows lie on pixel
// rows, so bilinear filtering reduces to a blend of two neighbours in the row: two plain reads per copy
// cost far less than one filtered read at a computed coordinate.
inline const char* kTapsFragmentBody = R"(
in vec2 vUV;
in vec4 vColour;
uniform sampler2D uTexture;
uniform vec2 uTexSize;
uniform float uIgnoreAlpha;
uniform float uByAlpha;
uniform vec4 uTapShift;
uniform vec4 uTapWeight;
uniform vec2 uURange;
uniform float uTapKnee;
uniform float uOntoPicture;
out vec4 fragColour;
void main() {
    vec4 u = vec4(vUV.x) - uTapShift;
    // Under a knee a copy shifted past the picture's side repeats its edge column: the copies ending
    // one after another drew steps as wide as the shifts down the screen's sides.
    vec4 inside = uTapKnee > 0.0 ? vec4(1.0) : step(vec4(uURange.x), u) * step(u, vec4(uURange.y));
    vec4 weight = uTapWeight * inside;
    vec4 s = u * uTexSize.x - 0.5;
    vec4 left = floor(s);
    vec4 f = s - left;
    int row = clamp(int(floor(vUV.y * uTexSize.y)), 0, int(uTexSize.y) - 1);
    int last = int(uTexSize.x) - 1;
    vec3 sum = vec3(0.0);
#ifdef WHOLE_TEXELS
#define READ(c) texelFetch(uTexture, ivec2(clamp(int(left.c + 0.5), 0, last), row), 0)
#else
#define READ(c)                                                                                            \
    mix(texelFetch(uTexture, ivec2(clamp(int(left.c), 0, last), row), 0),                                  \
        texelFetch(uTexture, ivec2(clamp(int(left.c) + 1, 0, last), row), 0), f.c)
#endif
#define TAP(c)                                                                                             \
    {                                                                                                      \
        vec4 t = READ(c);                                                                                  \
        t.a = mix(t.a, 1.0, uIgnoreAlpha);                                                                 \
        vec4 c = t * vec4(vColour.rgb, vColour.a * weight.c);                                              \
        sum += c.rgb * mix(1.0, c.a, uByAlpha);                                                            \
    }
    TAP(x) TAP(y) TAP(z) TAP(w)
    if (uTapKnee > 0.0) {
        // The picture under this pixel is the unshifted copy; the sum fills part of its headroom.
        int x = clamp(int(floor(vUV.x * uTexSize.x)), 0, last);
        vec3 room = max(uTapKnee * (1.0 - texelFetch(uTexture, ivec2(x, row), 0).rgb), vec3(1e-4));
        sum = room * (1.0 - exp(-sum / room));
    }
    vec3 under = uOntoPicture > 0.0 ? texture(uTexture, vUV).rgb : vec3(0.0);
    fragColour = vec4(under + sum, 1.0);
}
)";

} // namespace gl2d
