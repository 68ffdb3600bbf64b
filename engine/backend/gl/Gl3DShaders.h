/*
 * Turns world positions into clip space and works out fog and light per vertex, which leaves the
 * fragment stages a few texture reads and a little arithmetic. The vertex stages are complete
 * sources; the fragment bodies lack a #version line, which Gl3DRenderer puts in front along with
 * an optional define. Uniform names and attribute locations must match those Gl3DRenderer uses,
 * since GL silently ignores a uniform it cannot find.
 */
#pragma once
// GLSL of the 3-D pass: one program for quads (billboards, sky, water), one for the terrain.

namespace gl3d {

// With a fog range of 100 to 200, a corner at depth 150 has f = 0.5: its colour is halved and half
// the fog colour added. With aExtra.z at 1 nothing is added, so it fades to black. Alpha is not
// fogged. The 1e-4 floor avoids dividing by zero when start and end are equal. Setting z to w
// gives depth 1.0 after the perspective divide.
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
out vec4 vScale;  // colour and fog share per corner, alpha as drawn
out vec4 vOffset; // fog colour times its share; w: alpha reference
void main() {
    vec4 p = uViewProj * vec4(aPos, 1.0);
    // The sky lies at the far plane: it fills only what nothing else has covered.
    if (uAtFar > 0.5) p.z = p.w;
    gl_Position = p;
    // Fog per corner (quads are small, and the large sheets are cut into rows along the depth), folded
    // into a multiply and an add: mix(fog, c, f) = c * f + fog * (1 - f). Adding draws fade out instead,
    // towards black.
    float depth = (uView * vec4(aPos, 1.0)).z;
    float f = clamp((uFogRange.y - depth) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    float share = mix(1.0, f, aExtra.x);
    vUV = aUV;
    vScale = vec4(aColour.rgb * share, aColour.a);
    vOffset = vec4(uFogColour * (1.0 - aExtra.z) * (1.0 - share), aExtra.y);
}
)";

// Compiled twice: with ALPHA_TEST for draws that drop nearly transparent pixels, and without, so that
// opaque sheets keep the rasteriser's early depth test (a shader that may discard loses it).
inline const char* kQuadFragmentBody = R"(
in vec2 vUV;
in vec4 vScale;
in vec4 vOffset;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    vec4 t = texture(uTexture, vUV);
    float a = t.a * vScale.a;
#ifdef ALPHA_TEST
    if (a <= vOffset.w) discard;
#endif
    fragColour = vec4(t.rgb * vScale.rgb + vOffset.rgb, a);
}
)";

// vFog is the share of the ground's own colour, 1 with fog off. The light sum is clamped, scaled
// and capped: at scale 2, 0.3 gives 0.6 and 0.5 or more gives full brightness; unlit ground gets
// 1. Detail is at full strength up to depth 20, half at 27.5 and gone from 35. uLightCount must
// not exceed the arrays' eight entries.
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
out float vDetailNear;
out vec3 vLight;
out float vFog;
void main() {
    gl_Position = uViewProj * vec4(aPos, 1.0);
    // Per corner: the terrain's cells are small.
    float depth = (uView * vec4(aPos, 1.0)).z;
    vFog = mix(1.0, clamp((uFogRange.y - depth) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0), uFogOn);
    vUV = aPos.xz / uExtent;
    // The tiles are laid fine for the ground up close, which the camera magnifies many times over,
    // and fade out with distance before they shrink enough to shimmer.
    vDetailUV = aPos.xz / uDetailRepeat;
    vDetailNear = clamp((35.0 - depth) / 15.0, 0.0, 1.0);
    vec3 light = uEmissive + uAmbient;
    for (int i = 0; i < uLightCount; ++i)
        light += uDiffuse * uLightColour[i] * max(dot(aNormal, -uLightDir[i]), 0.0);
    vLight = mix(vec3(1.0), min(clamp(light, 0.0, 1.0) * uLightScale, vec3(1.0)), uLit);
}
)";

// Compiled with SHADOWS when the shadow decals are a separate overlay rather than part of the colour map.
inline const char* kTerrainFragmentBody = R"(
in vec2 vUV;
in vec2 vDetailUV;
in float vDetailNear;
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
    // Far off the tiles are faded out: no sample there (a software rasteriser pays for every one).
    if (vDetailNear > 0.0)
        c *= mix(vec3(1.0), 2.0 * texture(uDetail, vDetailUV).rgb, uDetailStrength * vDetailNear);
#ifdef SHADOWS
    vec4 s = texture(uShadows, vUV);
    c = c * (1.0 - s.a) + s.rgb;
#endif
    c *= vLight;
    fragColour = vec4(mix(uFogColour, c, vFog), 1.0);
}
)";

} // namespace gl3d
