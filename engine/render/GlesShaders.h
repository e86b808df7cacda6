#pragma once

#include <string_view>

// The GLSL ES 3.00 sources of the renderer's programs (without the version line) and the
// attribute slots they share with the vertex layouts.
namespace engine::gles_shaders {

enum Attribute : unsigned {
  kPosition = 0,
  kNormal = 1,
  kUv = 2,
  kColor = 3,
  // Normals averaged over corners that share a position, so an outline grown along them stays
  // closed around flat-shaded edges.
  kSmoothNormal = 4,
  // Four columns, 5 to 8.
  kInstanceModel = 5,
  kInstanceColor = 9,
  // x: outline width.
  kInstanceExtra = 10,
};

// Lambert lit, instanced, with the shadow map; textured when kTexturedDefine comes first.
extern const std::string_view kTexturedDefine;
// Shadow edges four texels wide (four filtered fetches) instead of one (one fetch).
extern const std::string_view kWideShadowEdgesDefine;
extern const std::string_view kLitVertex;
extern const std::string_view kLitFragment;
// Depth only, into the shadow map.
extern const std::string_view kShadowVertex;
extern const std::string_view kShadowFragment;
// Back faces grown along smooth normals, one flat colour.
extern const std::string_view kOutlineVertex;
extern const std::string_view kOutlineFragment;
// The outline's flat colour, each vertex pulled iExtra.x world units toward the camera along
// its own view ray: it stays on its pixel, but only what stands farther in front hides it.
extern const std::string_view kSilhouetteVertex;
// Texture times vertex colour: world sprites, particles, trails and the interface.
extern const std::string_view kUnlitVertex;
extern const std::string_view kUnlitFragment;

}  // namespace engine::gles_shaders
