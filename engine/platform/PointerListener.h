#pragma once

#include <glm/vec2.hpp>

namespace engine {

// Takes the primary pointer from Input as it is applied at the start of a frame, in order. An
// engine service implementing this (the interface's PointerEvents) receives every press, drag
// and release, in screen pixels from the bottom left.
class PointerListener {
 public:
  virtual ~PointerListener() = default;

  virtual void PointerDown(glm::vec2 screenPoint) = 0;
  virtual void PointerUp(glm::vec2 screenPoint) = 0;
  virtual void PointerMove(glm::vec2 screenPoint) = 0;
};

}  // namespace engine
