/*
 * Holds the shader text for lit meshes, shadow depth, outlines and unlit geometry. Shadow depth is
 * drawn first with the shadow pair; the lit pair then projects each surface point with its own
 * uLightViewProjection and compares it with that depth. A vertex and a fragment source fit
 * together through outputs and inputs of the same name, and the silhouette vertex source, which
 * has no fragment source beside it, writes the vColor that the outline's reads. The layout
 * locations are written out as numbers, so they must change together with the Attribute enum.
 */
#include "engine/render/GlesShaders.h"

namespace engine::gles_shaders {

// Each define ends in a newline because a preprocessor directive needs a line of its own. It goes
// after the version line, which must come first, and before the source it switches.
const std::string_view kTexturedDefine = "#define TEXTURED\n";
const std::string_view kWideShadowEdgesDefine = "#define WIDE_SHADOW_EDGES\n";

// Normals go through the inverse transpose so they stay perpendicular under uneven scale, which
// needs an iModel that can be inverted. The shadow offset is in world units because vNormal is
// normalised first.
const std::string_view kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 5) in mat4 iModel;
layout(location = 9) in vec4 iColor;

uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uNormalOffset;

out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadowPosition;

void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vNormal = normalize(transpose(inverse(mat3(iModel))) * aNormal);
  vUv = aUv;
  vColor = aColor * iColor;
  // Looking the shadow up a little off the surface keeps faces from shadowing themselves.
  vShadowPosition = uLightViewProjection * vec4(world.xyz + vNormal * uNormalOffset, 1.0);
  gl_Position = uViewProjection * world;
}
)";

// Points outside the shadow map, or beyond its far depth, count as lit. The shadow factor scales
// only the directional light, so ambient still reaches shadowed faces. With kWrap 0.3 a face
// edge-on to the light gets 0.3 / 1.3, about 0.23, and light ends where the dot product reaches
// -0.3. sampler2DShadow has no default precision in GLSL ES, so it is declared.
const std::string_view kLitFragment = R"(
precision highp float;
precision highp sampler2DShadow;

in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadowPosition;

uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowsOn;
uniform vec2 uShadowTexel;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;

out vec4 fragColor;

// Wrapped Lambert: light reaches a little past the terminator, which softens the facets.
const float kWrap = 0.3;

float Lit() {
  vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
  if (uShadowsOn < 0.5 || p.z > 1.0 || any(lessThan(p.xy, vec2(0.0))) ||
      any(greaterThan(p.xy, vec2(1.0))))
    return 1.0;
#ifdef WIDE_SHADOW_EDGES
  // Four taps a texel off each way, each filtered 2x2 by the comparison sampler: a soft edge
  // four texels wide for four fetches.
  vec2 o = uShadowTexel;
  float sum = texture(uShadowMap, vec3(p.xy + vec2(-o.x, -o.y), p.z)) +
              texture(uShadowMap, vec3(p.xy + vec2(o.x, -o.y), p.z)) +
              texture(uShadowMap, vec3(p.xy + vec2(-o.x, o.y), p.z)) +
              texture(uShadowMap, vec3(p.xy + vec2(o.x, o.y), p.z));
  return sum * 0.25;
#else
  // One fetch, filtered 2x2 by the comparison sampler: what a CPU rasteriser, shading every
  // pixel's fetches itself, can afford.
  return texture(uShadowMap, p);
#endif
}

void main() {
#ifdef TEXTURED
  vec4 albedo = texture(uTexture, vUv) * vColor;
#else
  vec4 albedo = vColor;
#endif
  vec3 n = normalize(vNormal);
  float diffuse = max((dot(n, -uLightDirection) + kWrap) / (1.0 + kWrap), 0.0);
  vec3 light = uAmbient + uLightColor * diffuse * Lit();
  fragColor = vec4(albedo.rgb * light, albedo.a);
}
)";

const std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 5) in mat4 iModel;

uniform mat4 uLightViewProjection;

void main() {
  gl_Position = uLightViewProjection * iModel * vec4(aPosition, 1.0);
}
)";

// Depth comes from rasterising alone, so nothing is written here, but a GLES program does not link
// without a fragment shader.
const std::string_view kShadowFragment = R"(
precision mediump float;
void main() {}
)";

// The normal is normalised after the model matrix and added in world space, so the width ignores
// the object's scale: 0.05 stays 0.05 on a mesh scaled by 10.
const std::string_view kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec3 aSmoothNormal;
layout(location = 5) in mat4 iModel;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iExtra;

uniform mat4 uViewProjection;

out vec4 vColor;

void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vec3 n = normalize(transpose(inverse(mat3(iModel))) * aSmoothNormal);
  vColor = iColor;
  gl_Position = uViewProjection * vec4(world.xyz + n * iExtra.x, 1.0);
}
)";

const std::string_view kOutlineFragment = R"(
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

// The pull is capped at half the distance so a vertex never reaches the camera: with iExtra.x 0.5,
// one 10 units away moves 0.5, but one 0.2 away moves 0.1. The 1e-4 floor avoids dividing by zero
// at the camera itself.
const std::string_view kSilhouetteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 5) in mat4 iModel;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iExtra;

uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;

out vec4 vColor;

void main() {
  vec3 world = (iModel * vec4(aPosition, 1.0)).xyz;
  vec3 toCamera = uCameraPosition - world;
  float distance = length(toCamera);
  vColor = iColor;
  gl_Position = uViewProjection * vec4(world + toCamera / max(distance, 1e-4) *
                                       min(iExtra.x, distance * 0.5), 1.0);
}
)";

// There is no model matrix: positions must already be in the space uViewProjection starts from.
const std::string_view kUnlitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uViewProjection;

out vec2 vUv;
out vec4 vColor;

void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The cutoff tests the final product: texture alpha 0.8 times vertex alpha 0.5 is 0.4, dropped at
// a cutoff of 0.5 and kept at 0.
const std::string_view kUnlitFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
// Above 0 only while the screen's interface marks where it covers the world: what it does not
// visibly draw leaves the world seen.
uniform float uAlphaCutoff;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
  if (fragColor.a < uAlphaCutoff) discard;
}
)";

}  // namespace engine::gles_shaders
