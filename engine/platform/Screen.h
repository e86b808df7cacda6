#pragma once

#include <glm/vec2.hpp>

#include "engine/core/EngineService.h"

namespace engine {

// The display the game draws to: its size in pixels and where the pointer is, in pixels with
// the origin at the bottom left. The window layer writes both; headless runs set them directly.
class Screen : public EngineService {
 public:
  // Portrait phone, the shape the game is laid out for.
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  // The screen of the running engine.
  static Screen& Current();

  int Width() const { return width_; }
  int Height() const { return height_; }
  glm::vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
  // Sizes below one pixel are raised to one so aspect and layout never divide by zero.
  void SetSize(int width, int height);

  glm::vec2 PointerPosition() const { return pointer_; }
  void SetPointerPosition(glm::vec2 pixels) { pointer_ = pixels; }

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
  glm::vec2 pointer_{0.0f};
};

}  // namespace engine
