#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetDatabase;

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  // (0, 0) is the bottom left of the image.
  glm::vec2 uv{0.0f};
  // Multiplied with the material colour: merged props colour their parts this way.
  glm::vec4 color{1.0f};
};

// Triangles in the mesh's own space, counter-clockwise seen from outside: cross(b - a, c - a)
// points out of the mesh.
//
// As an asset ("mesh", assets/meshes/NAME.json) a name is first a primitive (Primitives.h), else
// a prop merged from primitive parts (format in docs/content.md).
struct Mesh {
  static constexpr std::string_view kAssetKind = "mesh";
  static constexpr std::string_view kAssetFolder = "meshes";
  static constexpr std::string_view kAssetExtension = ".json";

  std::string name;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  static std::shared_ptr<const Mesh> LoadBuiltInAsset(std::string_view name);
  static std::shared_ptr<Mesh> LoadAsset(AssetDatabase& assets, const std::filesystem::path& file,
                                         std::string& error);
};

}  // namespace engine
