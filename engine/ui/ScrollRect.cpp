/*
 * Reads and writes a scroll position that is never stored: it is worked out from where the content
 * lies relative to the viewport. Setting it moves the content's transform and then tells the
 * listeners. Enabled instances also keep themselves in a shared list.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/EnabledInstances.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Below this, in viewport units, content and viewport count as the same size or place.
constexpr float kEpsilon = 1e-4f;

Rect InViewport(const RectTransform& element, const Transform& viewport) {
  const Rect world = element.WorldRect();
  const glm::vec2 low = viewport.InverseTransformPoint(glm::vec3(world.min, 0.0f));
  // Taking the minimum and the absolute difference keeps the rectangle well formed when the
  // viewport's scale is mirrored.
  const glm::vec2 high = viewport.InverseTransformPoint(glm::vec3(world.Max(), 0.0f));
  return {glm::min(low, high), glm::abs(high - low)};
}

}  // namespace

ScrollRect::~ScrollRect() {
  // The list holds raw pointers, so the object must leave it before it is destroyed.
  EnabledInstances<ScrollRect>::Remove(this);
}

const std::vector<ScrollRect*>& ScrollRect::EnabledScrollRects() {
  return EnabledInstances<ScrollRect>::All();
}

void ScrollRect::OnEnable() {
  EnabledInstances<ScrollRect>::Add(this);
}

void ScrollRect::OnDisable() {
  EnabledInstances<ScrollRect>::Remove(this);
}

void ScrollRect::Fields(FieldVisitor& v) {
  v.Field("content", content_);
  v.Field("viewport", viewport_);
  v.Field("horizontal", horizontal_);
  v.Field("vertical", vertical_);
}

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get()) return viewport;
  return GetComponent<RectTransform>();
}

bool ScrollRect::GetBounds(Bounds& bounds) const {
  const RectTransform* viewport = Viewport();
  const RectTransform* content = content_.Get();
  if (!viewport || !content) return false;
  bounds.view = viewport->GetRect();
  bounds.content = InViewport(*content, viewport->GetTransform());
  return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
  const float start = axis == 0 ? 0.0f : 1.0f;
  Bounds b;
  if (!GetBounds(b)) return start;
  const float hidden = b.content.size[axis] - b.view.size[axis];
  if (std::abs(hidden) < kEpsilon) return start;
  // With a view from 0 to 100 and content 300 wide starting at -50, 200 units are hidden and the
  // result is 50 / 200 = 0.25. It is not clamped, so content moved past an edge reads outside 0 to
  // 1.
  return (b.view.min[axis] - b.content.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  Bounds b;
  if (!GetBounds(b)) return;
  value = std::clamp(value, 0.0f, 1.0f);
  const float hidden = b.content.size[axis] - b.view.size[axis];
  // Solves the same formula for the content's edge: in that example, a value of 0.75 gives 0 - 150
  // + 50 = -100.
  const float shift = b.view.min[axis] - value * hidden - b.content.min[axis];
  if (std::abs(shift) < kEpsilon) return;
  glm::vec3 offset(0.0f);
  offset[axis] = shift;
  const Transform& viewport = Viewport()->GetTransform();
  Transform& content = content_->GetTransform();
  // Subtracting the transformed origin removes the viewport's position, leaving a pure offset with
  // its rotation and scale.
  const glm::vec3 worldShift =
      viewport.TransformPoint(offset) - viewport.TransformPoint(glm::vec3(0.0f));
  content.SetPosition(content.Position() + worldShift);
  NotifyValueChanged();
}

ScrollRect::ListenerId ScrollRect::AddValueChangedListener(ValueChanged listener) {
  return valueChanged_.Add(std::move(listener));
}

void ScrollRect::RemoveValueChangedListener(ListenerId id) {
  valueChanged_.Remove(id);
}

void ScrollRect::NotifyValueChanged() {
  valueChanged_.Invoke(NormalizedPosition());
}

}  // namespace engine
