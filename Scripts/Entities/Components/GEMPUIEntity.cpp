/*
 * Turns bus messages into changes on one interface element: playing its tween, moving it, or
 * scrolling it into view. Initialisation looks up the tween and the enclosing scroll view, and the
 * handlers that need them do nothing while those are missing. A handler acts on a payload only if
 * Addressed returns the message. The two throw handlers answer by emitting the event named in the
 * message, with the element's position as its payload.
 */
#include "Scripts/Entities/Components/GEMPUIEntity.h"

#include "Scripts/Entities/Components/NamedAsset.h"
#include "Scripts/Interfaces/Messages/EntityMessages.h"
#include "Scripts/Interfaces/Messages/UIMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/ScrollRect.h"

void GEMPUIEntity::AfterBaseInit() {
  _tweener = GetComponent<engine::ScaleTween>();
  _scrollRect = GetComponentInParent<engine::ScrollRect>(true);
}

void GEMPUIEntity::ApplySprite(engine::Image& image, const UISetSprite_Message& message) {
  if (message.Sprite) {
    image.SetSprite(message.Sprite);
    return;
  }
  image.SetSprite(
      LoadNamedAsset<engine::Sprite>(message.SpiteName, "UISetSprite", image.GetSceneObject()));
}

void GEMPUIEntity::I_UITween(Payload* data) {
  auto* m = Addressed<UITween_Message>(data);
  if (!m || !_tweener) return;
  if (m->Play)
    _tweener->Play();
  else
    _tweener->Reset();
}

void GEMPUIEntity::I_UISetPosition(Payload* data) {
  if (auto* m = Addressed<UISetPosition_Message>(data)) GetTransform().SetPosition(m->Position);
}

void GEMPUIEntity::I_UISetMousePosition(Payload* data) {
  if (!Addressed<UISetMousePosition_Message>(data)) return;
  if (auto* rect = GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition(
        ScreenPointToAnchoredPosition(engine::Screen::Current().PointerPosition()));
}

glm::vec2 GEMPUIEntity::ScreenPointToAnchoredPosition(glm::vec2 screenPoint) const {
  auto* canvas = GetComponentInParent<engine::Canvas>(true);
  auto* element = GetComponent<engine::RectTransform>();
  if (!canvas || !element) return {0.0f, 0.0f};
  const engine::Rect area = canvas->GetRect();
  // The size is a divisor below, so an empty canvas gives the zero position instead.
  if (area.size.x <= 0.0f || area.size.y <= 0.0f) return {0.0f, 0.0f};
  // A screen-space canvas sits at the screen's centre: its local point is the canvas point.
  const glm::vec2 local =
      glm::vec2(canvas->GetTransform().InverseTransformPoint(glm::vec3(screenPoint, 0.0f)));
  const glm::vec2 size = area.size;
  const glm::vec2 pivot = -area.min / size;
  const glm::vec2 anchor = element->AnchorMax();
  // The local point is measured from the canvas pivot, an anchored position from the element's
  // anchor, so the distance between the two is taken off. For an 800 x 600 canvas with its minimum
  // at (-400, -300) the pivot is (0.5, 0.5); local point (100, 50) and anchor (1, 1) give (-300,
  // -250).
  return local - size * anchor + size * pivot;
}

void GEMPUIEntity::I_UIEntityScrollToElement(Payload* data) {
  if (!Addressed<EntityMessage>(data) || !_scrollRect || !_scrollRect->Content()) return;
  const int siblings = _scrollRect->Content()->GetTransform().ChildCount();
  if (siblings == 0) return;
  const float step = 1.0f / static_cast<float>(siblings);
  float position = 1.0f - static_cast<float>(GetTransform().GetSiblingIndex()) * step;
  // Low positions go one step further, so that from three children on the last one lands at the
  // bottom. With ten children, index 5 stays at 0.5, index 7 moves from 0.3 to 0.2, and index 9
  // from 0.1 to 0.
  if (position < 0.4f) position -= step;
  _scrollRect->SetVerticalNormalizedPosition(position);
}

void GEMPUIEntity::I_EntityThrowUIPositionEvent(Payload* data) {
  auto* m = Addressed<EntityThrowUIPositionEvent_Message>(data);
  if (!m) return;
  // The box is a local, so the pointer given to Emit is valid only until this method returns.
  BoxedVector3 screen(GetTransform().Position());
  GEMP::Emit(m->EventToThrow, &screen);
}

void GEMPUIEntity::I_EntityThrowPositionEvent(Payload* data) {
  auto* m = Addressed<EntityThrowPositionEvent_Message>(data);
  const engine::Camera* camera = engine::Camera::Main();
  if (!m || !camera) return;
  BoxedVector3 world(camera->ScreenToWorldPoint(GetTransform().Position()));
  GEMP::Emit(m->EventToThrow, &world);
}
