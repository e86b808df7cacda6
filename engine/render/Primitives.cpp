/*
 * Builds the six shapes as lists of flat-shaded triangles. Each maker feeds a MeshBuilder, either
 * with faces directly or through a profile that Revolve sweeps round the y axis and discs that Cap
 * adds to close open ends. Every path ends in Triangle, which derives the normal from the order of
 * the corners, so that order decides both the winding and the lighting. The public accessors keep
 * the finished mesh in a function static, and Find maps a name to one of those accessors.
 */
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// Facets round the y axis, 30 degrees each.
constexpr int kSegments = 12;
// Steps from pole to pole of the sphere, 22.5 degrees each. The capsule gives kRings / 2 to each
// half, so an odd number would lose a step there.
constexpr int kRings = 8;

// Collects triangles that share no vertices, since each corner carries the normal of its own face;
// a cube therefore has 36 vertices, not 8. Build moves the mesh out, so it comes last and once per
// builder.
class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name) { mesh_.name = std::move(name); }

  // Corners in order with their normal pointing out: cross(b - a, c - a).
  void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc) {
    const glm::vec3 cross = glm::cross(b - a, c - a);
    // The squared length is compared, so this drops triangles whose cross product is shorter than
    // 1e-6. It has to come before normalize, which would divide by zero for coinciding corners.
    if (glm::dot(cross, cross) < 1e-12f) return;  // a pole's sliver: nothing to see
    const glm::vec3 normal = glm::normalize(cross);
    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    mesh_.vertices.push_back({a, normal, ua});
    mesh_.vertices.push_back({b, normal, ub});
    mesh_.vertices.push_back({c, normal, uc});
    mesh_.indices.insert(mesh_.indices.end(), {first, first + 1, first + 2});
  }
  // a, b, c, d go round the quad.
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec2 ua, glm::vec2 ub,
            glm::vec2 uc, glm::vec2 ud) {
    // The quad is split along a-c. Where a and b meet at a bottom pole the first triangle
    // collapses, where c and d meet at a top pole the second does; Triangle drops that one and the
    // other still fills the facet.
    Triangle(a, b, c, ua, ub, uc);
    Triangle(a, c, d, ua, uc, ud);
  }

  std::shared_ptr<const Mesh> Build() { return std::make_shared<const Mesh>(std::move(mesh_)); }

 private:
  Mesh mesh_;
};

// Point on the unit circle: segment 0 is (1, 0) and segment 3, a quarter turn, is (0, 1) up to
// rounding.
glm::vec2 Around(int segment) {
  const float angle = glm::two_pi<float>() * static_cast<float>(segment) / kSegments;
  return {std::cos(angle), std::sin(angle)};
}

// Does not wrap: the last facet runs from 11/12 to 1, where wrapping to 0 would squeeze the whole
// texture backwards into it.
float U(int segment) {
  return static_cast<float>(segment) / kSegments;
}

// A surface of revolution around y through the given profile (radius, height), from bottom to
// top. Profile points of radius 0 close the shape at the poles.
void Revolve(MeshBuilder& builder, const std::vector<glm::vec2>& profile) {
  // Texture v follows the index of the profile point, not its height: nine points give steps of
  // 1/8 however far apart they are. With fewer than two points the loop below never runs.
  const auto last = static_cast<float>(profile.size() - 1);
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    const glm::vec2 low = profile[i];
    const glm::vec2 high = profile[i + 1];
    const float v0 = static_cast<float>(i) / last;
    const float v1 = static_cast<float>(i + 1) / last;
    for (int s = 0; s < kSegments; ++s) {
      // Going round from +x towards -z keeps cross(b - a, c - a) pointing out.
      const glm::vec2 p = Around(s);
      const glm::vec2 q = Around(s + 1);
      // The circle's second coordinate becomes -z, which gives the direction described above. a
      // and b lie on the lower ring, c and d above them on the upper one.
      const glm::vec3 a{p.x * low.x, low.y, -p.y * low.x};
      const glm::vec3 b{q.x * low.x, low.y, -q.y * low.x};
      const glm::vec3 c{q.x * high.x, high.y, -q.y * high.x};
      const glm::vec3 d{p.x * high.x, high.y, -p.y * high.x};
      builder.Quad(a, b, c, d, {U(s), v0}, {U(s + 1), v0}, {U(s + 1), v1}, {U(s), v1});
    }
  }
}

// A flat disc at height y facing up or down.
void Cap(MeshBuilder& builder, float radius, float y, bool up) {
  const glm::vec3 centre{0.0f, y, 0.0f};
  for (int s = 0; s < kSegments; ++s) {
    const glm::vec2 p = Around(s);
    const glm::vec2 q = Around(s + 1);
    const glm::vec3 a{p.x * radius, y, -p.y * radius};
    const glm::vec3 b{q.x * radius, y, -q.y * radius};
    // Maps the circle from -1..1 to 0..1, so the disc cuts a round piece from the middle of the
    // texture; segment 0 lands at (1, 0.5).
    const glm::vec2 ua = p * 0.5f + 0.5f;
    const glm::vec2 ub = q * 0.5f + 0.5f;
    // Centre, a, b runs anticlockwise seen from above, so its normal is +y; swapping a and b turns
    // it to -y.
    if (up)
      builder.Triangle(centre, a, b, {0.5f, 0.5f}, ua, ub);
    else
      builder.Triangle(centre, b, a, {0.5f, 0.5f}, ub, ua);
  }
}

// Quarter circle of `rings` steps from the side (angle 0) to the pole, as profile points.
void Hemisphere(std::vector<glm::vec2>& profile, float radius, float centreY, bool top, int rings) {
  for (int r = 0; r <= rings; ++r) {
    // Both halves must add their points from bottom to top, as Revolve expects. With 4 rings the
    // lower half counts steps 4 to 0, from pole to side, and the upper half 0 to 4, from side to
    // pole.
    const int step = top ? r : rings - r;
    const float angle =
        glm::half_pi<float>() * static_cast<float>(step) / static_cast<float>(rings);
    profile.push_back(
        {radius * std::cos(angle), centreY + (top ? 1.0f : -1.0f) * radius * std::sin(angle)});
  }
}

std::shared_ptr<const Mesh> MakeCube() {
  MeshBuilder b("Cube");
  constexpr float h = 0.5f;
  // Each face: its normal axis and two in-plane axes whose cross is the normal.
  const std::array<std::array<glm::vec3, 3>, 6> faces{{
      {glm::vec3(1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0)},
      {glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)},
      {glm::vec3(0, 1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, -1)},
      {glm::vec3(0, -1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)},
      {glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)},
      {glm::vec3(0, 0, -1), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0)},
  }};
  for (const auto& [n, u, v] : faces) {
    // Centre of the face. The corners go round it as -u-v, +u-v, +u+v, -u+v, which faces along n
    // because cross(u, v) is n. For the +x face the first corner is (0.5, -0.5, 0.5).
    const glm::vec3 c = n * h;
    b.Quad(c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h, {0, 0},
           {1, 0}, {1, 1}, {0, 1});
  }
  return b.Build();
}

std::shared_ptr<const Mesh> MakeSphere() {
  MeshBuilder b("Sphere");
  std::vector<glm::vec2> profile;
  for (int r = 0; r <= kRings; ++r) {
    // The angle starts at the bottom pole: r = 0 gives (0, -0.5), r = 4 the equator (0.5, 0) and r
    // = 8 the top. Rounding leaves the top radius only close to 0, which Triangle's threshold
    // absorbs.
    const float angle = glm::pi<float>() * static_cast<float>(r) / kRings;
    profile.push_back({0.5f * std::sin(angle), -0.5f * std::cos(angle)});
  }
  Revolve(b, profile);
  return b.Build();
}

std::shared_ptr<const Mesh> MakeCylinder() {
  MeshBuilder b("Cylinder");
  // Two points make one band of 12 quads, open at both ends until the caps are added.
  Revolve(b, {{0.5f, -1.0f}, {0.5f, 1.0f}});
  Cap(b, 0.5f, 1.0f, true);
  Cap(b, 0.5f, -1.0f, false);
  return b.Build();
}

std::shared_ptr<const Mesh> MakeCone() {
  MeshBuilder b("Cone");
  // The zero radius at the apex leaves one triangle per facet, so only the base needs a cap.
  Revolve(b, {{0.5f, -0.5f}, {0.0f, 0.5f}});
  Cap(b, 0.5f, -0.5f, false);
  return b.Build();
}

std::shared_ptr<const Mesh> MakeCapsule() {
  MeshBuilder b("Capsule");
  std::vector<glm::vec2> profile;
  // The lower half ends at (0.5, -0.5) and the upper one starts at (0.5, 0.5). Revolve joins these
  // neighbouring points like any others, and that band is the straight side.
  Hemisphere(profile, 0.5f, -0.5f, false, kRings / 2);
  Hemisphere(profile, 0.5f, 0.5f, true, kRings / 2);
  Revolve(b, profile);
  return b.Build();
}

std::shared_ptr<const Mesh> MakePlane() {
  MeshBuilder b("Plane");
  // Ten cells a side, like the usual engine plane, so vertex lighting has something to work on.
  constexpr int kCells = 10;
  for (int x = 0; x < kCells; ++x) {
    for (int z = 0; z < kCells; ++z) {
      // Cells are one unit wide and the 5 is half of kCells; the two must change together to keep
      // the plane centred.
      const float x0 = static_cast<float>(x) - 5.0f;
      const float z0 = static_cast<float>(z) - 5.0f;
      const glm::vec2 uv0{static_cast<float>(x) / kCells, static_cast<float>(z) / kCells};
      const glm::vec2 uv1 = uv0 + 1.0f / kCells;
      // Going towards +z first and then +x makes the normal point to +y.
      b.Quad({x0, 0, z0}, {x0, 0, z0 + 1}, {x0 + 1, 0, z0 + 1}, {x0 + 1, 0, z0}, uv0,
             {uv0.x, uv1.y}, uv1, {uv1.x, uv0.y});
    }
  }
  return b.Build();
}

}  // namespace

// The match is exact, so "cube" finds nothing. The table holds the caching accessors rather than
// the makers, so a lookup by name returns the same mesh as a direct call and builds only the shape
// asked for.
std::shared_ptr<const Mesh> Primitives::Find(std::string_view name) {
  using Maker = std::shared_ptr<const Mesh> (*)();
  static constexpr std::array<std::pair<std::string_view, Maker>, 6> kAll{{
      {"Cube", &Primitives::Cube},
      {"Sphere", &Primitives::Sphere},
      {"Cylinder", &Primitives::Cylinder},
      {"Cone", &Primitives::Cone},
      {"Capsule", &Primitives::Capsule},
      {"Plane", &Primitives::Plane},
  }};
  for (const auto& [primitive, make] : kAll)
    if (primitive == name) return make();
  return nullptr;
}

std::shared_ptr<const Mesh> Primitives::Cube() {
  // Built on the first call, which the language makes safe across threads; later calls return the
  // same pointer. The other accessors work alike.
  static const std::shared_ptr<const Mesh> mesh = MakeCube();
  return mesh;
}

std::shared_ptr<const Mesh> Primitives::Sphere() {
  static const std::shared_ptr<const Mesh> mesh = MakeSphere();
  return mesh;
}

std::shared_ptr<const Mesh> Primitives::Cylinder() {
  static const std::shared_ptr<const Mesh> mesh = MakeCylinder();
  return mesh;
}

std::shared_ptr<const Mesh> Primitives::Cone() {
  static const std::shared_ptr<const Mesh> mesh = MakeCone();
  return mesh;
}

std::shared_ptr<const Mesh> Primitives::Capsule() {
  static const std::shared_ptr<const Mesh> mesh = MakeCapsule();
  return mesh;
}

std::shared_ptr<const Mesh> Primitives::Plane() {
  static const std::shared_ptr<const Mesh> mesh = MakePlane();
  return mesh;
}

}  // namespace engine
