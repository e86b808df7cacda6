/*
 * Turns the scene's solid colliders into a grid of walkable cells and finds routes over it. Build
 * sorts colliders into ground and obstacles by their height against the feet, marks cells whose
 * centre lies over ground, then clears those too close to an obstacle. Route starts from the
 * nearest walkable cell, searches outwards until a cell meets the goal, and straightens the
 * result. The grid is a snapshot: callers compare Signature with the value they kept from the last
 * Build to learn that it is out of date.
 */
#include "app/bot/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <limits>
#include <queue>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace {

// Tops within this band around the feet are ground; anything solid reaching into the band above
// it blocks.
constexpr float kGroundBelow = 0.35f;
// With the feet at 1.0, a top between 0.65 and 1.25 counts as ground.
constexpr float kGroundAbove = 0.25f;
constexpr float kBodyBottom = 0.3f;
constexpr float kBodyTop = 1.8f;
// A grid wider than this (in cells) along a side is cut: the level is a few islands.
constexpr int32_t kMaxSide = 800;

// The one filter behind both Signature and Build, so the two agree on which colliders matter.
// Leaving out moving bodies also keeps the signature steady while the character walks.
std::vector<engine::Collider*> SolidColliders(const engine::Scene& scene) {
  std::vector<engine::Collider*> solid;
  for (engine::Collider* collider : scene.FindObjectsOfType<engine::Collider>())
    if (collider->Enabled() && !collider->IsTrigger() && !collider->BelongsToMovingBody())
      solid.push_back(collider);
  return solid;
}

bool IsGround(const engine::Bounds& bounds, float feetY) {
  return bounds.max.y >= feetY - kGroundBelow && bounds.max.y <= feetY + kGroundAbove;
}
// With the feet at 0, a crate from 0 to 0.5 blocks, while a beam whose underside is at 2.0 does
// not. A top above 0.25 and up to 0.3 is neither ground nor obstacle.
bool ReachesBody(const engine::Bounds& bounds, float feetY) {
  return bounds.max.y > feetY + kBodyBottom && bounds.min.y < feetY + kBodyTop;
}

// How far a ground point lies from the collider's footprint: an oriented box for box colliders,
// the world box around the volume for the rest.
class Footprint {
 public:
  explicit Footprint(engine::Collider& collider) : bounds_(collider.GetBounds()) {
    if (auto* box = dynamic_cast<engine::BoxCollider*>(&collider)) {
      const engine::Transform& transform = collider.GetSceneObject().GetTransform();
      box_ = true;
      toLocal_ = transform.WorldToLocalMatrix();
      centre_ = box->Center();
      half_ = box->Size() * 0.5f;
      // Local distances are multiplied by this to return to world units; the absolute value keeps
      // a mirrored object from giving negative ones.
      scale_ = glm::abs(transform.LossyScale());
    }
  }
  const engine::Bounds& Bounds() const { return bounds_; }
  float Distance(glm::vec2 point) const {
    if (!box_) {
      const float dx = std::max({bounds_.min.x - point.x, 0.0f, point.x - bounds_.max.x});
      const float dz = std::max({bounds_.min.z - point.y, 0.0f, point.y - bounds_.max.z});
      return std::hypot(dx, dz);
    }
    // The point is placed at mid-height of the volume, as the local transform needs a full
    // position.
    const glm::vec3 world(point.x, bounds_.Center().y, point.y);
    const glm::vec3 local = glm::vec3(toLocal_ * glm::vec4(world, 1.0f)) - centre_;
    // Inside the box both terms are zero. With a half size of 0.5 and a scale of 2, a local x of
    // 0.8 lies 0.3 outside, which is 0.6 in the world.
    const float dx = std::max(std::abs(local.x) - half_.x, 0.0f) * scale_.x;
    const float dz = std::max(std::abs(local.z) - half_.z, 0.0f) * scale_.z;
    return std::hypot(dx, dz);
  }

 private:
  engine::Bounds bounds_;
  bool box_ = false;
  glm::mat4 toLocal_{1.0f};
  glm::vec3 centre_{0.0f};
  glm::vec3 half_{0.0f};
  glm::vec3 scale_{1.0f};
};

}  // namespace

// An FNV-style hash over the bounds, each value rounded to steps of 0.05 so that tiny jitter
// rarely forces a rebuild. It depends on the order in which the scene lists its colliders.
uint64_t NavGrid::Signature(const engine::Scene& scene) {
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&](float value) {
    hash ^= static_cast<uint64_t>(static_cast<int64_t>(std::lround(value * 20.0f)));
    hash *= 1099511628211ull;
  };
  for (engine::Collider* collider : SolidColliders(scene)) {
    const engine::Bounds bounds = collider->GetBounds();
    mix(bounds.min.x), mix(bounds.min.y), mix(bounds.min.z);
    mix(bounds.max.x), mix(bounds.max.y), mix(bounds.max.z);
  }
  return hash;
}

void NavGrid::Build(const engine::Scene& scene, float feetY) {
  std::vector<engine::Bounds> ground;
  std::vector<Footprint> obstacles;
  for (engine::Collider* collider : SolidColliders(scene)) {
    const engine::Bounds bounds = collider->GetBounds();
    if (IsGround(bounds, feetY))
      ground.push_back(bounds);
    else if (ReachesBody(bounds, feetY))
      obstacles.emplace_back(*collider);
  }
  // Cleared before the early return, so a scene with no ground at this height leaves Empty() true
  // and Route without a result.
  cells_.clear();
  if (ground.empty()) return;
  glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const engine::Bounds& bounds : ground) {
    low = glm::min(low, glm::vec2(bounds.min.x, bounds.min.z));
    high = glm::max(high, glm::vec2(bounds.max.x, bounds.max.z));
  }
  origin_ = low;
  // The cut keeps the side at the low corner: 800 cells of 0.25 cover 200 units, and ground beyond
  // that is off the grid.
  width_ = std::min(static_cast<int32_t>(std::ceil((high.x - low.x) / kCell)), kMaxSide);
  depth_ = std::min(static_cast<int32_t>(std::ceil((high.y - low.y) / kCell)), kMaxSide);
  cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(depth_), 0);
  for (int32_t i = 0; i < width_ * depth_; ++i) {
    const glm::vec2 c = Centre(i);
    cells_[i] = std::any_of(ground.begin(), ground.end(), [&](const engine::Bounds& b) {
      return c.x >= b.min.x && c.x <= b.max.x && c.y >= b.min.z && c.y <= b.max.z;
    });
  }
  for (const Footprint& obstacle : obstacles) {
    const engine::Bounds& b = obstacle.Bounds();
    const auto cellOf = [&](float v, float o) { return static_cast<int32_t>((v - o) / kCell); };
    // The obstacle's box is widened by the clearance and clamped to the grid, so just the cells it
    // could block are tested. One wholly off the grid is either an empty range or fails the
    // distance test below.
    const int32_t x0 = std::max(cellOf(b.min.x - kClearance, origin_.x), 0);
    const int32_t x1 = std::min(cellOf(b.max.x + kClearance, origin_.x), width_ - 1);
    const int32_t z0 = std::max(cellOf(b.min.z - kClearance, origin_.y), 0);
    const int32_t z1 = std::min(cellOf(b.max.z + kClearance, origin_.y), depth_ - 1);
    for (int32_t z = z0; z <= z1; ++z)
      for (int32_t x = x0; x <= x1; ++x)
        if (cells_[Index(x, z)] && obstacle.Distance(Centre(Index(x, z))) < kClearance)
          cells_[Index(x, z)] = 0;
  }
}

glm::vec2 NavGrid::Centre(int32_t index) const {
  const int32_t row = index / width_;
  return origin_ +
         (glm::vec2(static_cast<float>(index % width_), static_cast<float>(row)) + 0.5f) * kCell;
}

int32_t NavGrid::CellAt(glm::vec2 point) const {
  // Floor, not a plain cast, which would round -0.4 to 0 and put a point just outside the low edge
  // into the first column.
  const glm::vec2 cell = glm::floor((point - origin_) / kCell);
  const auto x = static_cast<int32_t>(cell.x), z = static_cast<int32_t>(cell.y);
  if (cell.x < 0 || cell.y < 0 || x >= width_ || z >= depth_) return -1;
  return Index(x, z);
}

bool NavGrid::Walkable(glm::vec2 point) const {
  const int32_t cell = CellAt(point);
  return cell >= 0 && cells_[cell];
}

int32_t NavGrid::NearestWalkable(glm::vec2 point) const {
  // Eight cells each way, about 2 units. A point off the grid gives -1 even when a walkable cell
  // lies right beside it.
  constexpr int32_t kSearch = 8;
  const int32_t centre = CellAt(point);
  if (centre < 0) return -1;
  int32_t best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  const int32_t cx = centre % width_, cz = centre / width_;
  for (int32_t z = std::max(cz - kSearch, 0); z <= std::min(cz + kSearch, depth_ - 1); ++z)
    for (int32_t x = std::max(cx - kSearch, 0); x <= std::min(cx + kSearch, width_ - 1); ++x) {
      const int32_t i = Index(x, z);
      const float distance = glm::distance(Centre(i), point);
      if (cells_[i] && distance < bestDistance) best = i, bestDistance = distance;
    }
  return best;
}

bool NavGrid::StraightWalkable(glm::vec2 from, glm::vec2 to) const {
  const float length = glm::distance(from, to);
  // Samples roughly every half cell, so a leg of 1.0 gets 8 tests. The start is not tested,
  // because the character may be standing in a blocked cell.
  const int32_t steps = std::max(1, static_cast<int32_t>(length / (kCell * 0.5f)));
  for (int32_t i = 1; i <= steps; ++i)
    if (!Walkable(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))))
      return false;
  return true;
}

// From each kept point it jumps to the farthest later point in a straight walkable line, trying
// from the end backwards. The direct neighbour is accepted untested, so the loop must advance. The
// first point, where the character stands, is not in the result.
std::vector<glm::vec2> NavGrid::PullTight(const std::vector<glm::vec2>& path) const {
  std::vector<glm::vec2> tight;
  size_t at = 0;
  while (at + 1 < path.size()) {
    size_t next = path.size() - 1;
    while (next > at + 1 && !StraightWalkable(path[at], path[next])) --next;
    tight.push_back(path[next]);
    at = next;
  }
  return tight;
}

std::vector<glm::vec2> NavGrid::Route(glm::vec2 from,
                                      const std::function<bool(glm::vec2)>& goal) const {
  if (cells_.empty()) return {};
  const int32_t start = NearestWalkable(from);
  if (start < 0) return {};
  // Dijkstra's search (no single goal point to aim a heuristic at), expanded in a fixed order.
  std::vector<float> cost(cells_.size(), std::numeric_limits<float>::max());
  std::vector<int32_t> cameFrom(cells_.size(), -1);
  using Entry = std::pair<float, int32_t>;
  // Cheapest entry first, with equal costs settled by the lower cell index, which makes the search
  // repeatable.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[start] = 0.0f;
  open.push({0.0f, start});
  int32_t reached = -1;
  while (!open.empty()) {
    const auto [here, cell] = open.top();
    open.pop();
    // A cell is pushed again whenever a cheaper way to it is found; this skips the older, dearer
    // entries.
    if (here > cost[cell]) continue;
    // Tested when a cell is taken out, not when it is added, since its cost is final by then and
    // the first match is the nearest by path.
    if (goal(Centre(cell))) {
      reached = cell;
      break;
    }
    const int32_t x = cell % width_, z = cell / width_;
    for (int32_t dz = -1; dz <= 1; ++dz)
      for (int32_t dx = -1; dx <= 1; ++dx) {
        const int32_t nx = x + dx, nz = z + dz;
        if ((dx == 0 && dz == 0) || nx < 0 || nz < 0 || nx >= width_ || nz >= depth_) continue;
        if (!cells_[Index(nx, nz)]) continue;
        // No cutting a corner of a blocked cell.
        if (dx != 0 && dz != 0 && (!cells_[Index(nx, z)] || !cells_[Index(x, nz)])) continue;
        // Costs are in cells, not world units; that is enough for comparing paths.
        const float step = (dx != 0 && dz != 0) ? 1.41421356f : 1.0f;
        const int32_t next = Index(nx, nz);
        if (here + step < cost[next]) {
          cost[next] = here + step;
          cameFrom[next] = cell;
          open.push({cost[next], next});
        }
      }
  }
  if (reached < 0) return {};
  std::vector<glm::vec2> path;
  // Walks back to the start cell, whose cameFrom is still -1. Adding the true start makes at least
  // two points, so even a goal met in the first cell yields one waypoint and is not mistaken for
  // unreachable.
  for (int32_t cell = reached; cell >= 0; cell = cameFrom[cell]) path.push_back(Centre(cell));
  path.push_back(from);
  std::reverse(path.begin(), path.end());
  return PullTight(path);
}
