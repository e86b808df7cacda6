/*
 * Samples a polyline or a chain of cubic Bezier pieces by fraction of length. The setters and the
 * field reader fill one of two point lists, then Rebuild tabulates the running chord length at
 * each step. Sampling searches that table for the step holding the wanted length and converts it
 * back to a piece and a parameter. A change to either list must be followed by Rebuild, because
 * sampling indexes the lists through the table.
 */
#include "engine/animation/Path.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace engine {

void Path::Fields(FieldVisitor& v) {
  // Reload runs only for a list the document gives, points first, so on a fresh path a document
  // filling both fails at bezier.
  v.Field("points", points_, [this] { return Reload(); });
  v.Field("bezier", bezier_, [this] { return Reload(); });
}

std::string Path::BezierProblem(size_t count) {
  if (count == 0 || count % 3 == 1) return {};
  return "a Bezier path is a start point and then two handles and an end point per piece (1, 4, "
         "7, ... points), not " +
         std::to_string(count);
}

std::string Path::Reload() {
  if (!points_.empty() && !bezier_.empty())
    return "a path is either \"points\" or \"bezier\"; give the other as []";
  if (std::string problem = BezierProblem(bezier_.size()); !problem.empty()) return problem;
  Rebuild();
  return {};
}

void Path::SetPoints(std::vector<glm::vec3> points) {
  points_ = std::move(points);
  bezier_.clear();
  Rebuild();
}

bool Path::SetBezier(std::vector<glm::vec3> controlPoints) {
  if (!BezierProblem(controlPoints.size()).empty()) return false;
  bezier_ = std::move(controlPoints);
  points_.clear();
  Rebuild();
  return true;
}

int Path::PieceCount() const {
  // The integer division drops the shared start point: 4 points make 1 piece, 7 make 2.
  if (!bezier_.empty()) return static_cast<int>(bezier_.size() / 3);
  return std::max(static_cast<int>(points_.size()) - 1, 0);
}

void Path::Rebuild() {
  lengths_.clear();
  const int pieces = PieceCount();
  if (pieces == 0) return;
  const int steps = StepsPerPiece();
  lengths_.reserve(static_cast<size_t>(pieces * steps) + 1);
  lengths_.push_back(0.0f);
  glm::vec3 previous = First();
  for (int piece = 0; piece < pieces; ++piece) {
    for (int step = 1; step <= steps; ++step) {
      const glm::vec3 point = PieceAt(piece, static_cast<float>(step) / static_cast<float>(steps));
      lengths_.push_back(lengths_.back() + glm::distance(previous, point));
      previous = point;
    }
  }
}

glm::vec3 Path::First() const {
  if (!bezier_.empty()) return bezier_.front();
  return points_.empty() ? glm::vec3(0.0f) : points_.front();
}

glm::vec3 Path::PieceAt(int piece, float u) const {
  if (bezier_.empty()) return glm::mix(points_[piece], points_[piece + 1], u);
  // Neighbouring pieces share a point: piece 1 starts at index 3, where piece 0 ends.
  const glm::vec3* p = &bezier_[static_cast<size_t>(piece) * 3];
  const float v = 1.0f - u;
  return v * v * v * p[0] + 3.0f * v * v * u * p[1] + 3.0f * v * u * u * p[2] + u * u * u * p[3];
}

glm::vec3 Path::LocalPointAtFraction(float t) const {
  const float length = Length();
  if (!(length > 0.0f)) return First();
  const float target = std::clamp(t, 0.0f, 1.0f) * length;
  // The step whose span holds the target; spans of no length are never chosen, as the first
  // length beyond the target ends a span that has some.
  const auto after = std::upper_bound(lengths_.begin(), lengths_.end(), target);
  // At t = 1 the target equals the last length, so no entry lies beyond it.
  if (after == lengths_.end()) return PieceAt(PieceCount() - 1, 1.0f);
  // The table starts at 0 and the target is never below it, so the step is at least 0. For a
  // polyline with lengths 0, 2, 6 and t = 0.5, the target is 3, the step 1 and within 0.25, giving
  // piece 1 at u = 0.25.
  const auto step = static_cast<int>(after - lengths_.begin()) - 1;
  const float within = (target - lengths_[step]) / (*after - lengths_[step]);
  const int steps = StepsPerPiece();
  const int piece = step / steps;
  const float u = (static_cast<float>(step % steps) + within) / static_cast<float>(steps);
  return PieceAt(piece, u);
}

glm::vec3 Path::PointAtFraction(float t) const {
  return GetTransform().TransformPoint(LocalPointAtFraction(t));
}

}  // namespace engine
