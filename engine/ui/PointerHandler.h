#pragma once

#include <glm/vec2.hpp>

namespace engine {

// Where the pointer is now and where it went down, in screen pixels.
struct PointerEventData {
  glm::vec2 position{0.0f, 0.0f};
  glm::vec2 pressPosition{0.0f, 0.0f};
};

// Implemented by interface components that react to the pointer. The pointer dispatcher
// delivers each event to every handler component of the object it targets.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  // The pressed pointer moved; delivered to the object that took the press, wherever it is now.
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  // Whether this handler moves with a drag (a scroll view, a slider). A drag that begins on an
  // element with no such handler, such as a button on a page of a scroll view, is handed on to
  // the nearest object above it that has one.
  virtual bool TakesDrag() const { return false; }
};

}  // namespace engine
