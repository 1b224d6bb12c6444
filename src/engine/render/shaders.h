#pragma once
// Inside the render folder: the GLSL ES 3.00 sources of the renderer's programs.

namespace eng::shaders {

// Meshes: one program for lit, unlit, transparent and additive, told apart by uMode. Positions arrive in
// the mesh's frame with a per-instance model matrix (locations 4..7).
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
uniform mat4 uView;
uniform vec4 uUvTransform;  // tiling xy, offset zw
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vView;  // view-space position: distance is taken per pixel, so large ground pieces fog right
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vNormal = mat3(aModel) * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    vView = (uView * world).xyz;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vView;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uMode;  // 0 lit, 1 unlit, 2 additive
uniform vec3 uSunDirection;  // the way the light travels
uniform vec3 uSunColor;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end, on
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor * uColor;
    if (uMode == 0) {
        vec3 n = normalize(vNormal);
        vec3 ambient = mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5);
        float sun = max(dot(n, -uSunDirection), 0.0);
        c.rgb *= ambient + uSunColor * sun;
    }
    c.rgb += uEmission;
    float keep = uFog.z > 0.5 ? clamp((uFog.y - length(vView)) / max(uFog.y - uFog.x, 0.0001), 0.0, 1.0) : 1.0;
    if (uMode == 2)
        c.rgb *= keep;
    else
        c.rgb = mix(uFogColor, c.rgb, keep);
    fragColor = c;
}
)";

// The sky: a full-screen triangle; each pixel's view direction picks its place in the gradient.
inline constexpr const char* kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    vec4 a = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float t = smoothstep(0.0, 0.55, dir.y);
    fragColor = vec4(mix(uHorizon, uZenith, t), 1.0);
}
)";

}  // namespace eng::shaders
