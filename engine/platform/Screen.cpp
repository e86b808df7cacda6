/*
 * Finds the screen among the running engine's services and stores its size, raised to at least one
 * pixel.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Screen& Screen::Current() {
  return Engine::Current().Service<Screen>();
}

void Screen::SetSize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  width_ = width;
  height_ = height;
}

}  // namespace engine
