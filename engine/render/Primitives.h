#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

// The built-in low-poly shapes, each made once per process and shared, so everything drawn with
// one of them batches together. Faces are flat-shaded: the facets are the look.
//   Cube      unit edges, centred
//   Sphere    diameter 1, centred
//   Cylinder  height 2, diameter 1, centred
//   Cone      height 1, base diameter 1, centred, apex up
//   Capsule   height 2 (caps included), diameter 1, centred
//   Plane     10 x 10 on XZ through the origin, facing +y
class Primitives {
 public:
  // Null for a name that is none of the above.
  static std::shared_ptr<const Mesh> Find(std::string_view name);

  static std::shared_ptr<const Mesh> Cube();
  static std::shared_ptr<const Mesh> Sphere();
  static std::shared_ptr<const Mesh> Cylinder();
  static std::shared_ptr<const Mesh> Cone();
  static std::shared_ptr<const Mesh> Capsule();
  static std::shared_ptr<const Mesh> Plane();
};

}  // namespace engine
