/*
 * Uploads meshes to the GPU on first use and hands out their vertex arrays until the mesh itself
 * is gone. Get checks the indices, then Upload interleaves the vertices with smoothed normals,
 * measures the box around them and records the attribute layout in a vertex array. Entries hold
 * only a weak reference, so Prune, or a Get that meets a reused address, can tell when to release
 * the GL objects. Uploading and releasing, also from the destructor, need the GL context current.
 */
#include "engine/render/GlesMeshCache.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlesShaders.h"

namespace engine {

namespace {

using namespace gles_shaders;

struct GpuVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
  glm::vec4 color;
  glm::vec3 smoothNormal;
};

// Corners closer than this are one corner.
constexpr float kWeldScale = 1e4f;

std::vector<glm::vec3> SmoothNormals(const Mesh& mesh) {
  using Corner = std::tuple<long, long, long>;
  auto corner = [](glm::vec3 p) {
    return Corner{std::lround(p.x * kWeldScale), std::lround(p.y * kWeldScale),
                  std::lround(p.z * kWeldScale)};
  };
  // Each distinct face direction counts once per corner, however many triangles share it.
  std::map<Corner, std::vector<glm::vec3>> normalsAt;
  for (const Vertex& v : mesh.vertices) {
    std::vector<glm::vec3>& normals = normalsAt[corner(v.position)];
    bool seen = false;
    // For unit normals, 0.999 treats directions within about 2.6 degrees as the same.
    for (const glm::vec3& n : normals) seen = seen || glm::dot(n, v.normal) > 0.999f;
    if (!seen) normals.push_back(v.normal);
  }
  std::vector<glm::vec3> smooth;
  smooth.reserve(mesh.vertices.size());
  for (const Vertex& v : mesh.vertices) {
    glm::vec3 sum{0.0f};
    for (const glm::vec3& n : normalsAt[corner(v.position)]) sum += n;
    // Opposite normals, as on a two-sided plane, cancel out; the vertex then keeps its own.
    smooth.push_back(glm::dot(sum, sum) > 1e-8f ? glm::normalize(sum) : v.normal);
  }
  return smooth;
}

// Passing also proves there is at least one vertex, which Upload relies on when it reads the
// first.
bool IndicesFit(const Mesh& mesh) {
  if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) return false;
  for (uint32_t index : mesh.indices)
    if (index >= mesh.vertices.size()) return false;
  return true;
}

void Attribute(unsigned slot, int size, size_t offset) {
  glEnableVertexAttribArray(slot);
  glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                        reinterpret_cast<const void*>(offset));
}

GlesMesh Upload(const Mesh& mesh) {
  const std::vector<glm::vec3> smooth = SmoothNormals(mesh);
  std::vector<GpuVertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vertex& v = mesh.vertices[i];
    vertices.push_back({v.position, v.normal, v.uv, v.color, smooth[i]});
  }
  GlesMesh gpu;
  gpu.indexCount = static_cast<int>(mesh.indices.size());
  gpu.low = gpu.high = mesh.vertices.front().position;
  for (const Vertex& v : mesh.vertices) {
    gpu.low = glm::min(gpu.low, v.position);
    gpu.high = glm::max(gpu.high, v.position);
  }
  glGenVertexArrays(1, &gpu.vertexArray);
  glGenBuffers(1, &gpu.vertexBuffer);
  glGenBuffers(1, &gpu.indexBuffer);
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
               vertices.data(), GL_STATIC_DRAW);
  // The index buffer binding is stored in the bound vertex array, so this must happen before that
  // is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
               GL_STATIC_DRAW);
  Attribute(kPosition, 3, offsetof(GpuVertex, position));
  Attribute(kNormal, 3, offsetof(GpuVertex, normal));
  Attribute(kUv, 2, offsetof(GpuVertex, uv));
  Attribute(kColor, 4, offsetof(GpuVertex, color));
  Attribute(kSmoothNormal, 3, offsetof(GpuVertex, smoothNormal));
  for (unsigned slot = kInstanceModel; slot <= kInstanceExtra; ++slot) {
    glEnableVertexAttribArray(slot);
    glVertexAttribDivisor(slot, 1);
  }
  glBindVertexArray(0);
  return gpu;
}

}  // namespace

GlesMeshCache::~GlesMeshCache() {
  for (auto& [key, entry] : entries_) Release(entry.gpu);
}

// The pointer stays valid while other meshes are added, since unordered_map does not move its
// elements, but not past the release of this entry.
const GlesMesh* GlesMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
  auto it = entries_.find(mesh.get());
  // The same address may be a new mesh once the old one is gone.
  if (it != entries_.end() && it->second.owner.expired()) {
    Release(it->second.gpu);
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    // A mesh that cannot be drawn is stored too, so the error is not logged on each call.
    Entry entry{mesh, {}, IndicesFit(*mesh)};
    if (entry.drawable)
      entry.gpu = Upload(*mesh);
    else
      Log::Error("mesh \"" + mesh->name + "\" cannot be drawn: no whole triangles, or indices " +
                 "past its " + std::to_string(mesh->vertices.size()) + " vertices");
    it = entries_.emplace(mesh.get(), std::move(entry)).first;
  }
  return it->second.drawable ? &it->second.gpu : nullptr;
}

void GlesMeshCache::Prune() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner.expired()) {
      Release(it->second.gpu);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

// Entries that were never uploaded hold zero handles and skip the deletes; the reset puts a
// released one in the same state.
void GlesMeshCache::Release(GlesMesh& gpu) {
  if (gpu.vertexArray) glDeleteVertexArrays(1, &gpu.vertexArray);
  if (gpu.vertexBuffer) glDeleteBuffers(1, &gpu.vertexBuffer);
  if (gpu.indexBuffer) glDeleteBuffers(1, &gpu.indexBuffer);
  gpu = {};
}

}  // namespace engine
