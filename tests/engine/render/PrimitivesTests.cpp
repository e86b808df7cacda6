/*
 * Checks the geometry of the built-in meshes from their vertices and indices alone. One test
 * measures bounds, winding and normals; another counts directed edges to tell closed solids from
 * the open plane; the last makes sure lookup by name is exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <tuple>

#include "engine/render/Primitives.h"

namespace {

// The expected bounds of a primitive, and whether its surface encloses a volume. The closed flag
// selects both the outward test and the number of open edges.
struct Shape {
  const char* name;
  glm::vec3 min;
  glm::vec3 max;
  bool closed;
};

const Shape kShapes[] = {
    {"Cube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {"Sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {"Cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
    {"Cone", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {"Capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
    {"Plane", {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, false},
};

using Corner = std::tuple<long, long, long>;

// Rounds to a ten-thousandth, so 0.5 becomes 5000. Vertices at one place that differ only in
// normal or texture coordinates then count as the same corner, and whole numbers make a reliable
// map key.
Corner Weld(glm::vec3 p) {
  return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

}  // namespace

TEST(PrimitivesTest, ShapesHaveTheirSizeAndFaceOutwards) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const auto mesh = engine::Primitives::Find(shape.name);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh, engine::Primitives::Find(shape.name)) << "made once and shared";
    ASSERT_FALSE(mesh->indices.empty());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);

    // The bounds start inverted, so the first vertex replaces both.
    glm::vec3 low{1e9f};
    glm::vec3 high{-1e9f};
    for (const engine::Vertex& v : mesh->vertices) {
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    }
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(low[axis], shape.min[axis], 1e-4f) << "axis " << axis;
      EXPECT_NEAR(high[axis], shape.max[axis], 1e-4f) << "axis " << axis;
    }

    const glm::vec3 centre = (shape.min + shape.max) * 0.5f;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
      const engine::Vertex& a = mesh->vertices.at(mesh->indices[i]);
      const engine::Vertex& b = mesh->vertices.at(mesh->indices[i + 1]);
      const engine::Vertex& c = mesh->vertices.at(mesh->indices[i + 2]);
      // The cross product points to the side from which a, b, c run counter-clockwise, and its
      // length is twice the triangle's area, so zero means a collapsed triangle.
      const glm::vec3 wound = glm::cross(b.position - a.position, c.position - a.position);
      ASSERT_GT(glm::length(wound), 0.0f) << "triangle " << i / 3 << " has no area";
      // Every shape is convex about its centre (the plane: seen from above).
      const glm::vec3 outward = shape.closed
                                    ? (a.position + b.position + c.position) / 3.0f - centre
                                    : glm::vec3(0, 1, 0);
      ASSERT_GT(glm::dot(wound, outward), 0.0f) << "triangle " << i / 3 << " winds inwards";
      for (const engine::Vertex* v : {&a, &b, &c})
        ASSERT_GT(glm::dot(v->normal, wound), 0.0f) << "normal against the winding";
    }
  }
}

// Closed: every edge, corners welded by position, is shared by exactly one other triangle that
// runs it the other way. The plane has a rim instead.
TEST(PrimitivesTest, SolidsAreClosedAndThePlaneIsNot) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const auto mesh = engine::Primitives::Find(shape.name);
    std::map<std::pair<Corner, Corner>, int> edges;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
      for (int e = 0; e < 3; ++e) {
        const Corner from = Weld(mesh->vertices[mesh->indices[i + e]].position);
        const Corner to = Weld(mesh->vertices[mesh->indices[i + (e + 1) % 3]].position);
        // Direction is part of the key: neighbours with matching winding run their common edge in
        // opposite directions, giving two entries of count 1. A flipped triangle would repeat one
        // direction instead.
        ++edges[{from, to}];
      }
    }
    int open = 0;
    for (const auto& [edge, count] : edges) {
      EXPECT_EQ(count, 1) << "an edge run twice the same way";
      if (!edges.contains({edge.second, edge.first})) ++open;
    }
    // Ten edges on each of four sides make 40; edges inside the plane have their partners.
    if (shape.closed)
      EXPECT_EQ(open, 0);
    else
      EXPECT_EQ(open, 40) << "the plane's rim: ten cells a side";
  }
}

TEST(PrimitivesTest, UnknownNamesAreNoPrimitive) {
  // Case and a trailing space matter, so near misses such as "cube" and "Cube " find nothing.
  for (const char* name : {"", "cube", "Quad", "Cube "})
    EXPECT_EQ(engine::Primitives::Find(name), nullptr) << name;
}
