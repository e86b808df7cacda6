#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A curve fixed to its object and sampled by the fraction of its length, so a point moves along
// it at an even pace however its points are spaced. The points are local to the object; samples
// are in world space, so the path follows the object wherever it moves or turns.
//
// The path is a polyline through `points`, or cubic Bezier pieces from `bezier`: a start point,
// then two handles and an end point per piece. The length table is made when the points change,
// so sampling is a binary search with no allocation.
class Path : public Component {
 public:
  // Each Bezier piece is measured as this many chords: a quarter circle's length comes out
  // within 0.01 % and the pace along it within a hair of even.
  static constexpr int kStepsPerBezierPiece = 32;

  Path() = default;

  void Fields(FieldVisitor& v) override;

  // A polyline through the points.
  void SetPoints(std::vector<glm::vec3> points);
  // Cubic Bezier pieces; false, leaving the path as it was, unless there are 1 + 3n points.
  bool SetBezier(std::vector<glm::vec3> controlPoints);

  // In the object's own space; 0 for fewer than two points.
  float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  // The point at fraction t of the length, t clamped to 0..1: 0 the first point, 1 the last. A
  // path of one point, or of no length, gives that point; one of no points the object's origin.
  glm::vec3 LocalPointAtFraction(float t) const;
  glm::vec3 PointAtFraction(float t) const;

 private:
  // Why the control points cannot make Bezier pieces; empty when they can.
  static std::string BezierProblem(size_t count);
  // Checks the lists a template gave and remakes the length table.
  std::string Reload();
  void Rebuild();
  int StepsPerPiece() const { return bezier_.empty() ? 1 : kStepsPerBezierPiece; }
  int PieceCount() const;
  // The curve at parameter u (0..1) of one piece.
  glm::vec3 PieceAt(int piece, float u) const;
  glm::vec3 First() const;

  std::vector<glm::vec3> points_;
  std::vector<glm::vec3> bezier_;
  // The length from the start to each step (a piece has StepsPerPiece() steps), first 0.
  std::vector<float> lengths_;
};

}  // namespace engine
