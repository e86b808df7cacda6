#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace engine {

// A mesh on the GPU: its vertex array (vertex and index buffers bound, instance attributes
// enabled with a divisor, their pointers set per draw).
struct GlesMesh {
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  int indexCount = 0;
  // The box around the vertices, in the mesh's own space.
  glm::vec3 low{0.0f};
  glm::vec3 high{0.0f};
};

// GPU meshes by Mesh, uploaded on first use. Meshes are shared read-only, so one upload is
// enough for as long as anybody holds the mesh; Prune lets go of the ones nobody does.
class GlesMeshCache {
 public:
  GlesMeshCache() = default;
  GlesMeshCache(const GlesMeshCache&) = delete;
  GlesMeshCache& operator=(const GlesMeshCache&) = delete;
  ~GlesMeshCache();

  // Null for a mesh that cannot be drawn (no triangles, or indices past its vertices), which is
  // reported once.
  const GlesMesh* Get(const std::shared_ptr<const Mesh>& mesh);
  void Prune();

 private:
  struct Entry {
    std::weak_ptr<const Mesh> owner;
    GlesMesh gpu;
    bool drawable = false;
  };

  static void Release(GlesMesh& gpu);

  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine
