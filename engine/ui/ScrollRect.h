#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// A scroll view: `content` moves inside the viewport (the `viewport` element, or this object's
// own RectTransform when none is set). Normalised positions run from 0 to 1: horizontally
// 0 shows the content's left edge, vertically 1 shows its top edge. `horizontal` and
// `vertical` say which way the player may drag it; code may set either position regardless.
class ScrollRect : public Component {
 public:
  using ValueChanged = std::function<void(glm::vec2 normalizedPosition)>;
  using ListenerId = int;

  ScrollRect() = default;
  ~ScrollRect() override;

  // Enabled scroll views on active objects, in the order they were enabled.
  static const std::vector<ScrollRect*>& EnabledScrollRects();

  void Fields(FieldVisitor& v) override;

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool enabled) { horizontal_ = enabled; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool enabled) { vertical_ = enabled; }

  // Read from where the content is now. When the content is exactly as large as the viewport
  // there is nothing to scroll and the result is the start: 0 across, 1 down.
  float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
  glm::vec2 NormalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
  // Clamped to 0..1. Moves the content and, when it moved, tells the listeners.
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

  ListenerId AddValueChangedListener(ValueChanged listener);
  void RemoveValueChangedListener(ListenerId id);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Rect view;
    Rect content;
  };

  // Viewport and content rectangles in the viewport's units; false without either.
  bool GetBounds(Bounds& bounds) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);
  void NotifyValueChanged();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  // Moving the content every frame (a page gliding into place) tells them without allocating.
  Event<glm::vec2> valueChanged_;
};

}  // namespace engine
