#include "engine/ui/Canvas.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Fields(FieldVisitor& v) {
  v.Field("scaleFactor", scaleFactor_);
}

void Canvas::SetScaleFactor(float factor) {
  scaleFactor_ = factor;
  Refresh();
}

Rect Canvas::GetRect() {
  Refresh();
  const glm::vec2 size = applied_->screenPixels / applied_->scale;
  return {-size * 0.5f, size};
}

Canvas::Layout Canvas::Wanted() const {
  // A zero or negative factor would collapse the interface to a point or mirror it.
  const float scale = scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
  return {Screen::Current().Size(), scale};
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
  Transform& t = GetTransform();
  t.SetPosition(glm::vec3(layout.screenPixels * 0.5f, 0.0f));
  t.SetLocalScale(glm::vec3(layout.scale, layout.scale, 1.0f));
}

}  // namespace engine
