#pragma once

#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon behind a moving object. While emitting, the object's world position is recorded after
// each late update whenever it has moved `minVertexDistance` from the last point; each point
// lives `time` seconds of game time. The strip runs from the object to the oldest point, turned
// to face the camera, and each point's width and colour go from the start values to the end
// ones with its age, so the tail thins and fades as it expires rather than snapping off.
class TrailRenderer : public Renderer {
 public:
  // Keeps a fast object with a tiny spacing from growing without bound; the oldest go first.
  static constexpr size_t kMaxPoints = 4096;

  struct Point {
    glm::vec3 position{0.0f};
    double birth = 0.0;
    // Not joined to the point before it: emission stopped and started again in between.
    bool startsRun = false;
  };

  TrailRenderer() = default;

  void Fields(FieldVisitor& v) override;

  // Forgets every point, so a moved or reused object starts a fresh trail.
  void Clear();
  bool Emitting() const { return emitting_; }
  // Off stops adding points; the recorded ones still fade out. Back on, the trail starts again
  // from the object, not joined to what is left of the old one.
  void SetEmitting(bool emitting);

  // Recorded points, oldest first (the object's own position is not among them).
  std::span<const Point> Points() const { return points_; }

  float PointLifetime() const { return time_; }
  void SetPointLifetime(float seconds) { time_ = seconds; }
  float StartWidth() const { return startWidth_; }
  void SetStartWidth(float width) { startWidth_ = width; }
  float EndWidth() const { return endWidth_; }
  void SetEndWidth(float width) { endWidth_ = width; }
  const Color& StartColor() const { return startColor_; }
  void SetStartColor(const Color& color) { startColor_ = color; }
  const Color& EndColor() const { return endColor_; }
  void SetEndColor(const Color& color) { endColor_ = color; }
  float MinVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }

  void OnEnable() override;
  void OnLateUpdate() override;

  void Submit(RenderFrame& frame) const override;

 private:
  struct StripPoint {
    glm::vec3 position;
    float age;
    // Not joined to the next (older) one.
    bool startsRun;
  };

  void DropExpired();
  void Record(glm::vec3 position);

  float time_ = 5.0f;
  float startWidth_ = 1.0f;
  float endWidth_ = 0.0f;
  Color startColor_;
  Color endColor_;
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;

  std::vector<Point> points_;
  // Game time of the last late update, which the strip's ages are measured from.
  double now_ = 0.0;
  glm::vec3 head_{0.0f};
  // Emission came back on: the next point starts a new run.
  bool resumed_ = false;
  // Newest first, the object itself at the front while emitting; kept for its capacity.
  mutable std::vector<StripPoint> strip_;
};

}  // namespace engine
