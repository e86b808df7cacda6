#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

// A prop: primitive parts, each placed, sized and coloured, merged into one mesh so a whole tree
// or rock is one instance to the renderer.
//
//   {"parts": [{"mesh": "Cylinder", "position": [0, 0.5, 0], "rotation": [0, 0, 0],
//               "scale": [0.2, 0.5, 0.2], "color": [0.4, 0.25, 0.1, 1]}, ...]}
class PropMesh {
 public:
  // More parts than this is a mistake in the file, not a prop.
  static constexpr size_t kMaxParts = 256;

  // Null with `error` naming the field ("parts[1].scale: ...") when the document is not a prop.
  static std::shared_ptr<Mesh> Read(const nlohmann::json& document, std::string name,
                                    std::string& error);
  // Appends `part` moved by `transform` with its vertex colours multiplied by `color`.
  static void Append(Mesh& into, const Mesh& part, const glm::mat4& transform, glm::vec4 color);
};

}  // namespace engine
