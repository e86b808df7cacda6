#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/EnabledInstances.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrameContributor.h"

namespace engine {

namespace {

bool Positive(glm::vec2 v) {
  return v.x > 0.0f && v.y > 0.0f;
}

}  // namespace

void Canvas::Fields(FieldVisitor& v) {
  v.Field("renderMode", renderMode_);
  v.Field("scaleFactor", scaleFactor_);
  v.Field("referenceResolution", referenceResolution_);
  v.Field("matchWidthOrHeight", matchWidthOrHeight_);
  v.Field("size", size_);
}

Canvas::~Canvas() {
  EnabledInstances<Canvas>::Remove(this);
}

const std::vector<Canvas*>& Canvas::EnabledCanvases() {
  return EnabledInstances<Canvas>::All();
}

void Canvas::OnEnable() {
  EnabledInstances<Canvas>::Add(this);
}

void Canvas::OnDisable() {
  EnabledInstances<Canvas>::Remove(this);
}

void Canvas::OnCreate() {
  // What a canvas holds is drawn and takes the pointer: it brings the services that do both.
  Engine& engine = Engine::Current();
  engine.Service<UiFrameContributor>();
  engine.Service<PointerEvents>();
  Refresh();
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
  renderMode_ = mode;
  Refresh();
}

void Canvas::SetScaleFactor(float factor) {
  scaleFactor_ = factor;
  Refresh();
}

void Canvas::SetReferenceResolution(glm::vec2 resolution) {
  referenceResolution_ = resolution;
  Refresh();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  matchWidthOrHeight_ = match;
  Refresh();
}

void Canvas::SetSize(glm::vec2 size) {
  size_ = size;
  Refresh();
}

Rect Canvas::GetRect() {
  Refresh();
  const glm::vec2 size = applied_->extent / applied_->scale;
  return {-size * 0.5f, size};
}

Canvas::Layout Canvas::Wanted() const {
  if (renderMode_ == CanvasRenderMode::WorldSpace) {
    // A canvas of no area would divide every child's anchors by nothing.
    const glm::vec2 size = Positive(size_) ? size_ : glm::vec2(100.0f);
    return {size, 1.0f, true};
  }
  const glm::vec2 screen = Screen::Current().Size();
  // A zero or negative factor would collapse the interface to a point or mirror it.
  float scale = scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
  if (Positive(referenceResolution_)) {
    // Blending logarithms keeps the factor halfway between the ratios in the sense of scale:
    // twice as wide and half as tall meets at 1, not at 1.25.
    const float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / referenceResolution_.x);
    const float logHeight = std::log2(screen.y / referenceResolution_.y);
    scale = std::exp2(logWidth + (logHeight - logWidth) * match);
  }
  return {screen, scale, false};
}

void Canvas::Refresh() {
  if (refreshing_) return;
  const Layout wanted = Wanted();
  if (applied_ == wanted) return;
  refreshing_ = true;
  if (!applied_)
    Apply(wanted);
  else
    RectTransform::KeepAnchoredPositions(GetSceneObject(), [&] { Apply(wanted); });
  refreshing_ = false;
}

void Canvas::Apply(const Layout& layout) {
  applied_ = layout;
  if (layout.worldSpace) return;
  Transform& t = GetTransform();
  t.SetPosition(glm::vec3(layout.extent * 0.5f, 0.0f));
  t.SetLocalScale(glm::vec3(layout.scale, layout.scale, 1.0f));
}

}  // namespace engine
