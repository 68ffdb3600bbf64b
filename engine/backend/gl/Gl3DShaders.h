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
out vec2 vUV;
out vec4 vColour;
out vec3 vExtra;
out float vDepth;
void main() {
    vec4 p = uViewProj * vec4(aPos, 1.0);
    // The sky lies at the far plane: it fills only what nothing else has covered.
    if (uAtFar > 0.5) p.z = p.w;
    gl_Position = p;
    vDepth = (uView * vec4(aPos, 1.0)).z;
    vUV = aUV;
    vColour = aColour;
    vExtra = aExtra.xyz;
}
)";

inline const char* kQuadFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColour;
in vec3 vExtra;
in float vDepth;
uniform sampler2D uTexture;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
out vec4 fragColour;
void main() {
    vec4 c = texture(uTexture, vUV) * vColour;
    if (c.a <= vExtra.y) discard;
    float f = clamp((uFogRange.y - vDepth) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    f = mix(1.0, f, vExtra.x);
    vec3 fog = uFogColour * (1.0 - vExtra.z);
    fragColour = vec4(mix(fog, c.rgb, f), c.a);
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
out vec2 vUV;
out vec2 vDetailUV;
out vec3 vLight;
out float vDepth;
void main() {
    gl_Position = uViewProj * vec4(aPos, 1.0);
    vDepth = (uView * vec4(aPos, 1.0)).z;
    vUV = aPos.xz / uExtent;
    vDetailUV = aPos.xz / uDetailRepeat;
    vec3 light = uEmissive + uAmbient;
    for (int i = 0; i < uLightCount; ++i)
        light += uDiffuse * uLightColour[i] * max(dot(aNormal, -uLightDir[i]), 0.0);
    vLight = mix(vec3(1.0), clamp(light, 0.0, 1.0), uLit);
}
)";

inline const char* kTerrainFragment = R"(#version 330 core
in vec2 vUV;
in vec2 vDetailUV;
in vec3 vLight;
in float vDepth;
uniform sampler2D uColourMap;
uniform sampler2D uDetail;
uniform sampler2D uShadows;
uniform float uDetailStrength;
uniform float uLightScale;
uniform float uFogOn;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
out vec4 fragColour;
void main() {
    vec3 c = texture(uColourMap, vUV).rgb;
    // The detail picture averages mid grey: twice it leaves the colour map's brightness as it is.
    c *= mix(vec3(1.0), 2.0 * texture(uDetail, vDetailUV).rgb, uDetailStrength);
    vec4 s = texture(uShadows, vUV);
    c = c * (1.0 - s.a) + s.rgb;
    c *= min(vLight * uLightScale, vec3(1.0));
    float f = mix(1.0, clamp((uFogRange.y - vDepth) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0), uFogOn);
    fragColour = vec4(mix(uFogColour, c, f), 1.0);
}
)";

} // namespace tv::gl3d
