#include "engine/render/GlesShaders.h"

namespace engine::gles_shaders {

const std::string_view kTexturedDefine = "#define TEXTURED\n";

const std::string_view kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 5) in mat4 iModel;
layout(location = 9) in vec4 iColor;

uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform mat4 uMovingViewProjection;
uniform float uNormalOffset;

out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadowPosition;
out vec4 vMovingPosition;

void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vNormal = normalize(transpose(inverse(mat3(iModel))) * aNormal);
  vUv = aUv;
  vColor = aColor * iColor;
  // Looking the shadow up a little off the surface keeps faces from shadowing themselves.
  vec4 lookup = vec4(world.xyz + vNormal * uNormalOffset, 1.0);
  vShadowPosition = uLightViewProjection * lookup;
  vMovingPosition = uMovingViewProjection * lookup;
  gl_Position = uViewProjection * world;
}
)";

const std::string_view kLitFragment = R"(
precision highp float;
precision highp sampler2DShadow;

in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadowPosition;
in vec4 vMovingPosition;

uniform sampler2D uTexture;
// What stands still, drawn when it changes, and what moves, drawn every frame into a small map
// of its own; uMovingScale is the part of that map the frame used.
uniform sampler2DShadow uShadowMap;
uniform sampler2DShadow uMovingShadowMap;
uniform float uShadowsOn;
uniform float uMovingOn;
uniform vec2 uShadowTexel;
uniform vec2 uMovingTexel;
uniform float uMovingScale;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;

out vec4 fragColor;

// Wrapped Lambert: light reaches a little past the terminator, which softens the facets.
const float kWrap = 0.3;

// The map's coordinates of a light-space position, or a negative z outside the map.
vec3 OnMap(vec4 position) {
  vec3 p = position.xyz / position.w * 0.5 + 0.5;
  if (p.z > 1.0 || any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0))))
    return vec3(-1.0);
  return p;
}

// Four taps a texel off each way, each filtered 2x2 by the comparison sampler: a soft edge four
// texels wide for four fetches.
float Taps(sampler2DShadow map, vec3 p, vec2 o) {
  float sum = texture(map, vec3(p.xy + vec2(-o.x, -o.y), p.z)) +
              texture(map, vec3(p.xy + vec2(o.x, -o.y), p.z)) +
              texture(map, vec3(p.xy + vec2(-o.x, o.y), p.z)) +
              texture(map, vec3(p.xy + vec2(o.x, o.y), p.z));
  return sum * 0.25;
}

float Lit() {
  if (uShadowsOn < 0.5) return 1.0;
  float lit = 1.0;
  vec3 p = OnMap(vShadowPosition);
  if (p.z >= 0.0) lit = Taps(uShadowMap, p, uShadowTexel);
  if (uMovingOn > 0.5) {
    vec3 q = OnMap(vMovingPosition);
    if (q.z >= 0.0)
      lit = min(lit, Taps(uMovingShadowMap, vec3(q.xy * uMovingScale, q.z), uMovingTexel));
  }
  return lit;
}

void main() {
#ifdef TEXTURED
  vec4 albedo = texture(uTexture, vUv) * vColor;
#else
  vec4 albedo = vColor;
#endif
  vec3 n = normalize(vNormal);
  float diffuse = max((dot(n, -uLightDirection) + kWrap) / (1.0 + kWrap), 0.0);
  // Faces turned from the light are not looked up: the shadow could take nothing from them.
  vec3 light = uAmbient + uLightColor * diffuse * (diffuse > 0.0 ? Lit() : 1.0);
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

const std::string_view kShadowFragment = R"(
precision mediump float;
void main() {}
)";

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

const std::string_view kUnlitFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace engine::gles_shaders
