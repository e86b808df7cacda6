#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class Scene;
}

// The walkable ground around the character as a grid of small square cells, sampled from the
// scene's solid colliders: a cell is walkable when a collider whose top lies at the feet is
// under it and no solid collider reaching into the character's height stands within its reach.
// Routes are 8-connected A* searches that never cut a blocked corner, then pulled tight, so the
// same scene always gives the same route.
class NavGrid {
 public:
  static constexpr float kCell = 0.25f;
  // The character's radius and a little room, so a route never grazes a wall.
  static constexpr float kClearance = 0.55f;

  // Samples the scene's active solid colliders for a character whose feet are at `feetY`;
  // colliders of moving bodies (the character itself) are left out.
  void Build(const engine::Scene& scene, float feetY);
  // A number that changes when the solid colliders that shape the grid move, appear or go.
  static uint64_t Signature(const engine::Scene& scene);

  bool Walkable(glm::vec2 point) const;
  // Waypoints on the ground plane from `from` to the nearest walkable cell for which `goal`
  // holds, pulled tight (each leg a straight walkable line); empty when none can be reached.
  std::vector<glm::vec2> Route(glm::vec2 from, const std::function<bool(glm::vec2)>& goal) const;

  bool Empty() const { return cells_.empty(); }

 private:
  int32_t Index(int32_t x, int32_t z) const { return z * width_ + x; }
  glm::vec2 Centre(int32_t index) const;
  int32_t CellAt(glm::vec2 point) const;
  // The walkable cell nearest to the point (the character may stand in a cell the grid calls
  // blocked, against a crate); -1 when none is near.
  int32_t NearestWalkable(glm::vec2 point) const;
  bool StraightWalkable(glm::vec2 from, glm::vec2 to) const;
  std::vector<glm::vec2> PullTight(const std::vector<glm::vec2>& path) const;

  glm::vec2 origin_{0.0f};
  int32_t width_ = 0;
  int32_t depth_ = 0;
  std::vector<uint8_t> cells_;
};
