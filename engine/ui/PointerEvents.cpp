/*
 * Finds the object under the pointer and sends press, drag, release and click to its handlers.
 * PointerDown and PointerUp hit-test the scene first, while Press and Release are given their
 * object; both routes meet in Down and Up. pressed_ and pressPosition_ carry the gesture between
 * calls: Down sets them, PointerMove sends drags to pressed_ and may pass it to an ancestor, and
 * Up clears it.
 */
#include "engine/ui/PointerEvents.h"

#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Collected before delivery: a handler may add or remove components while it runs.
std::vector<PointerHandler*> HandlersOf(const SceneObject& object) {
  std::vector<PointerHandler*> handlers;
  if (!object.ActiveInHierarchy()) return handlers;
  for (const auto& component : object.Components())
    if (auto* handler = dynamic_cast<PointerHandler*>(component.get()))
      if (component->Enabled()) handlers.push_back(handler);
  return handlers;
}

bool TakesDrag(const SceneObject& object) {
  for (const PointerHandler* handler : HandlersOf(object))
    if (handler->TakesDrag()) return true;
  return false;
}

template <class Event>
void Deliver(const SceneObject& object, const PointerEventData& data, Event event) {
  for (PointerHandler* handler : HandlersOf(object)) (handler->*event)(data);
}

template <class Graphic>
bool Catches(const SceneObject& object, glm::vec2 point) {
  const Graphic* graphic = object.GetComponent<Graphic>();
  if (!graphic || !graphic->Enabled() || !graphic->RaycastTarget()) return false;
  const auto* element = object.GetComponent<RectTransform>();
  const auto* canvas = object.GetComponentInParent<Canvas>();
  // Under a screen-space canvas world units are screen pixels.
  return element && canvas && canvas->IsScreenSpace() && element->WorldRect().Contains(point);
}

bool CatchesPointer(const SceneObject& object, glm::vec2 point) {
  return Catches<Image>(object, point) || Catches<RawImage>(object, point) ||
         Catches<Text>(object, point);
}

// Depth first in hierarchy order, so the last hit is the one drawn on top.
void FindTopmost(SceneObject& object, glm::vec2 point, SceneObject*& topmost) {
  if (!object.ActiveInHierarchy() || object.DestroyPending()) return;
  if (CatchesPointer(object, point)) topmost = &object;
  for (const Transform* child : object.GetTransform().Children())
    FindTopmost(child->GetSceneObject(), point, topmost);
}

}  // namespace

PointerEvents& PointerEvents::Current() {
  return Engine::Current().Service<PointerEvents>();
}

void PointerEvents::Press(SceneObject& target, glm::vec2 position) {
  Current().Down(&target, position);
}

void PointerEvents::Release(SceneObject& over, glm::vec2 position) {
  Current().Up(&over, position);
}

void PointerEvents::Click(SceneObject& target, glm::vec2 position) {
  Press(target, position);
  Release(target, position);
}

void PointerEvents::Drag(glm::vec2 position) {
  Current().PointerMove(position);
}

void PointerEvents::Enter(SceneObject& target, glm::vec2 position) {
  // Goes straight to the handlers; a press in progress is left as it is.
  Deliver(target, {position, position}, &PointerHandler::OnPointerEnter);
}

void PointerEvents::Exit(SceneObject& target, glm::vec2 position) {
  Deliver(target, {position, position}, &PointerHandler::OnPointerExit);
}

void PointerEvents::PointerDown(glm::vec2 screenPoint) {
  Down(TargetUnder(Engine::Current().GetScene(), screenPoint), screenPoint);
}

void PointerEvents::PointerUp(glm::vec2 screenPoint) {
  Up(TargetUnder(Engine::Current().GetScene(), screenPoint), screenPoint);
}

void PointerEvents::PointerMove(glm::vec2 screenPoint) {
  if (!pressed_) return;
  // Runs on each move past the threshold, but changes nothing once the pressed object takes drags
  // itself.
  if (glm::distance(screenPoint, pressPosition_) > kDragThreshold) HandOverDrag(screenPoint);
  // Read again, since the hand-over may have replaced pressed_ and run handlers.
  if (SceneObject* pressed = pressed_.Get())
    Deliver(*pressed, {screenPoint, pressPosition_}, &PointerHandler::OnDrag);
}

// Lets an ancestor that takes drags have the press: moving far enough from a button inside a
// scrolling list gives it to the list. The button gets OnPointerUp without a click, and the list
// gets OnPointerDown at the original press position, so its drag covers the whole distance. With
// no such ancestor the press stays where it is.
void PointerEvents::HandOverDrag(glm::vec2 position) {
  SceneObject* pressed = pressed_.Get();
  if (!pressed || TakesDrag(*pressed)) return;
  SceneObject* taker = pressed->Parent();
  while (taker && !TakesDrag(*taker)) taker = taker->Parent();
  if (!taker) return;
  pressed_ = taker;
  Deliver(*pressed, {position, pressPosition_}, &PointerHandler::OnPointerUp);
  Deliver(*taker, {pressPosition_, pressPosition_}, &PointerHandler::OnPointerDown);
}

// One topmost graphic decides. The search climbs from it to the nearest object with an enabled
// handler, so a label on a button presses the button, and a graphic with no handler above it still
// blocks what lies behind.
SceneObject* PointerEvents::TargetUnder(const Scene& scene, glm::vec2 screenPoint) {
  SceneObject* topmost = nullptr;
  for (const auto& object : scene.Objects())
    if (!object->Parent()) FindTopmost(*object, screenPoint, topmost);
  for (SceneObject* o = topmost; o; o = o->Parent())
    if (!HandlersOf(*o).empty()) return o;
  return nullptr;
}

void PointerEvents::Down(SceneObject* target, glm::vec2 position) {
  // A null target is stored too, so after a press on nothing the moves and the release do nothing.
  pressed_ = target;
  pressPosition_ = position;
  if (target) Deliver(*target, {position, position}, &PointerHandler::OnPointerDown);
}

void PointerEvents::Up(SceneObject* over, glm::vec2 position) {
  SceneObject* pressed = pressed_.Get();
  // Cleared before delivery, so a handler that starts a new press keeps it.
  pressed_.Reset();
  if (!pressed) return;
  const PointerEventData data{position, pressPosition_};
  Deliver(*pressed, data, &PointerHandler::OnPointerUp);
  if (over == pressed) Deliver(*pressed, data, &PointerHandler::OnPointerClick);
}

}  // namespace engine
