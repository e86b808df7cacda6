/*
 * Reads a prop's JSON description and bakes its parts into a single mesh. Read checks the
 * document's outline, then takes the parts in list order: ReadPart fills in one part and Append
 * adds its transformed triangles to the result. The first problem ends the reading with null, so a
 * partly built mesh is never handed out. ReadPart words only the end of a message, and Read puts
 * the part's index in front.
 */
#include "engine/render/PropMesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonValues.h"
#include "engine/core/Color.h"
#include "engine/core/TextExcerpt.h"
#include "engine/render/Primitives.h"

namespace engine {

namespace {

using nlohmann::json;

// The initial values stand for fields the part leaves out: at the origin, unrotated (the
// quaternion takes w first), unscaled and white. The mesh has no default and must be named.
struct Part {
  std::shared_ptr<const Mesh> mesh;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  glm::vec4 color{1.0f};
};

// Empty when the part was read, else what is wrong, starting with the field's name.
std::string ReadPart(const json& j, Part& part) {
  // Starts with a colon because the part itself is wrong, giving "parts[2]: expected an object"; a
  // field's problem starts with a dot, as in "parts[2].scale: ...".
  if (!j.is_object()) return ": expected an object, got " + json_values::Describe(j);
  for (const auto& [key, value] : j.items()) {
    std::string problem;
    if (key == "mesh") {
      std::string name;
      problem = json_values::Read(value, name);
      if (problem.empty()) {
        part.mesh = Primitives::Find(name);
        if (!part.mesh)
          problem = "no primitive named " + json_values::Describe(value) +
                    " (Cube, Sphere, Cylinder, Cone, Capsule, Plane)";
      }
    } else if (key == "position") {
      problem = json_values::Read(value, part.position);
    } else if (key == "rotation") {
      problem = json_values::Read(value, part.rotation);
    } else if (key == "scale") {
      problem = json_values::ReadScale(value, part.scale);
    } else if (key == "color") {
      Color color;
      problem = json_values::Read(value, color);
      part.color = {color.r, color.g, color.b, color.a};
    } else {
      // Refusing unknown keys makes a misspelt field an error instead of a silent default.
      problem = "not a part field (mesh, position, rotation, scale, color)";
    }
    // Appended piece by piece: GCC 12 at -O3 sees a false overlap (-Wrestrict) in
    // `"." + std::string`.
    if (!problem.empty()) {
      std::string where(1, '.');
      where.append(Excerpt(key)).append(": ").append(problem);
      return where;
    }
  }
  if (!part.mesh) return ".mesh: missing";
  return {};
}

}  // namespace

std::shared_ptr<Mesh> PropMesh::Read(const json& document, std::string name, std::string& error) {
  if (!document.is_object()) {
    error = "expected an object with \"parts\", got " + json_values::Describe(document);
    return nullptr;
  }
  for (const auto& [key, value] : document.items()) {
    if (key != "parts") {
      error = Excerpt(key) + ": not a prop field (parts)";
      return nullptr;
    }
  }
  const auto parts = document.find("parts");
  if (parts == document.end()) {
    error = "parts: missing";
    return nullptr;
  }
  if (!parts->is_array() || parts->empty() || parts->size() > kMaxParts) {
    error = "parts: expected a list of 1 to " + std::to_string(kMaxParts) + " parts, got " +
            json_values::Describe(*parts);
    return nullptr;
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->name = std::move(name);
  for (size_t i = 0; i < parts->size(); ++i) {
    Part part;
    if (std::string problem = ReadPart((*parts)[i], part); !problem.empty()) {
      error = "parts[" + std::to_string(i) + "]" + problem;
      return nullptr;
    }
    // Applied from right to left: scale, rotate, then place. A cylinder of height 2 scaled by 0.5
    // in y spans -0.5 to 0.5, and a y position of 0.5 stands it on the ground from 0 to 1.
    const glm::mat4 transform = glm::translate(glm::mat4(1.0f), part.position) *
                                glm::mat4_cast(part.rotation) *
                                glm::scale(glm::mat4(1.0f), part.scale);
    Append(*mesh, *part.mesh, transform, part.color);
  }
  return mesh;
}

// The two meshes must be different objects, since growing one may move the vertices being walked
// in the other.
void PropMesh::Append(Mesh& into, const Mesh& part, const glm::mat4& transform, glm::vec4 color) {
  // The inverse transpose keeps normals square to their faces under uneven scale: doubling x turns
  // the direction (1, 1, 0) into (0.5, 1, 0), which is then brought back to length 1.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // A mirroring scale turns the triangles inside out unless their corners swap.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
  // Taken before any vertex is added, to shift the part's indices: after 24 existing vertices, its
  // index 3 becomes 27.
  const auto first = static_cast<uint32_t>(into.vertices.size());
  for (const Vertex& v : part.vertices) {
    const glm::vec3 normal = normalMatrix * v.normal;
    const float length = glm::length(normal);
    into.vertices.push_back({glm::vec3(transform * glm::vec4(v.position, 1.0f)),
                             length > 0.0f ? normal / length : v.normal, v.uv, v.color * color});
  }
  // Adding 2 to the index avoids the unsigned wrap that subtracting from a short list's size would
  // cause. Indices left over after the last whole triangle are ignored.
  for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    const uint32_t a = first + part.indices[i];
    const uint32_t b = first + part.indices[i + 1];
    const uint32_t c = first + part.indices[i + 2];
    if (mirrored)
      into.indices.insert(into.indices.end(), {a, c, b});
    else
      into.indices.insert(into.indices.end(), {a, b, c});
  }
}

}  // namespace engine
