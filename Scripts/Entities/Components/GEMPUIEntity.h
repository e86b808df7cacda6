#pragma once

#include <glm/vec2.hpp>

#include "Scripts/Entities/Components/GEMPEntity.h"

class UISetSprite_Message;

namespace engine {
class Image;
class ScaleTween;
class ScrollRect;
}  // namespace engine

// A presentation entity on a screen-space interface element: its position is its screen
// position. Adds the scale tween, moving to the pointer and scrolling its scroll view to it.
class GEMPUIEntity : public GEMPEntity,
                     public virtual IUITween,
                     public virtual IUISetPosition,
                     public virtual IUISetMousePosition,
                     public virtual IUIEntityScrollToElement,
                     public virtual IEntityThrowUIPositionEvent,
                     public virtual IEntityThrowPositionEvent {
 public:
  void I_UITween(Payload* data) override;
  void I_UISetPosition(Payload* data) override;
  void I_UISetMousePosition(Payload* data) override;
  void I_UIEntityScrollToElement(Payload* data) override;
  void I_EntityThrowUIPositionEvent(Payload* data) override;
  void I_EntityThrowPositionEvent(Payload* data) override;

  // The anchored position that puts this element's upper anchor point under a screen point.
  glm::vec2 ScreenPointToAnchoredPosition(glm::vec2 screenPoint) const;

 protected:
  void AfterBaseInit() override;
  // The message's sprite, else the sprite of that name; a name that loads nothing leaves the
  // image without a sprite.
  static void ApplySprite(engine::Image& image, const UISetSprite_Message& message);

  engine::Ref<engine::ScaleTween> _tweener;
  engine::Ref<engine::ScrollRect> _scrollRect;
};
