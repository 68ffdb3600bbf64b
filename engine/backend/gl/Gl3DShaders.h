#pragma once
// GLSL of the 3-D pass: one program for quads (billboards, sky, water), one for the terrain.

namespace tv::gl3d {

inline const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aExtra; // fog on, alpha reference, fog towards black
uniform mat4 uViewProj;
uniform mat4 uView;
uniform float uAtFar;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
out vec2 vUV;
out vec4 vColour;
out float vRef;
out float vFog;       // share of the draw's own colour (1: no fog)
out vec3 vFogColour;  // black for adding draws: they fade out instead
void main() {
    vec4 p = uViewProj * vec4(aPos, 1.0);
    // The sky lies at the far plane: it fills only what nothing else has covered.
    if (uAtFar > 0.5) p.z = p.w;
    gl_Position = p;
    // Fog per corner: quads are small, and the large sheets (water) are cut into rows along the depth.
    float depth = (uView * vec4(aPos, 1.0)).z;
    float f = clamp((uFogRange.y - depth) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    vFog = mix(1.0, f, aExtra.x);
    vFogColour = uFogColour * (1.0 - aExtra.z);
    vUV = aUV;
    vColour = aColour;
    vRef = aExtra.y;
}
)";

// Compiled twice: with ALPHA_TEST for draws that drop nearly transparent pixels, and without, so that
// opaque sheets keep the rasteriser's early depth test (a shader that may discard loses it).
inline const char* kQuadFragmentBody = R"(
in vec2 vUV;
in vec4 vColour;
in float vRef;
in float vFog;
in vec3 vFogColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    vec4 c = texture(uTexture, vUV) * vColour;
#ifdef ALPHA_TEST
    if (c.a <= vRef) discard;
#endif
    fragColour = vec4(mix(vFogColour, c.rgb, vFog), c.a);
}
)";

inline const char* kTerrainVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProj;
uniform mat4 uView;
uniform vec2 uExtent;
uniform float uDetailRepeat;
uniform int uLightCount;
uniform vec3 uLightDir[8];
uniform vec3 uLightColour[8];
uniform vec3 uAmbient;
uniform vec3 uDiffuse;
uniform vec3 uEmissive;
uniform float uLit;
uniform float uLightScale;
uniform float uFogOn;
uniform vec2 uFogRange;
out vec2 vUV;
out vec2 vDetailUV;
out vec3 vLight;
out float vFog;
void main() {
    gl_Position = uViewProj * vec4(aPos, 1.0);
    // Per corner: the terrain's cells are small.
    float depth = (uView * vec4(aPos, 1.0)).z;
    vFog = mix(1.0, clamp((uFogRange.y - depth) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0), uFogOn);
    vUV = aPos.xz / uExtent;
    vDetailUV = aPos.xz / uDetailRepeat;
    vec3 light = uEmissive + uAmbient;
    for (int i = 0; i < uLightCount; ++i)
        light += uDiffuse * uLightColour[i] * max(dot(aNormal, -uLightDir[i]), 0.0);
    vLight = mix(vec3(1.0), min(clamp(light, 0.0, 1.0) * uLightScale, vec3(1.0)), uLit);
}
)";

inline const char* kTerrainFragment = R"(#version 330 core
in vec2 vUV;
in vec2 vDetailUV;
in vec3 vLight;
in float vFog;
uniform sampler2D uColourMap;
uniform sampler2D uDetail;
uniform sampler2D uShadows;
uniform float uDetailStrength;
uniform vec3 uFogColour;
out vec4 fragColour;
void main() {
    vec3 c = texture(uColourMap, vUV).rgb;
    // The detail picture averages mid grey: twice it leaves the colour map's brightness as it is.
    c *= mix(vec3(1.0), 2.0 * texture(uDetail, vDetailUV).rgb, uDetailStrength);
    vec4 s = texture(uShadows, vUV);
    c = c * (1.0 - s.a) + s.rgb;
    c *= vLight;
    fragColour = vec4(mix(uFogColour, c, vFog), 1.0);
}
)";

} // namespace tv::gl3d
