#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Scene;

// Whether a screen point lies over the interface: over an active image, raw image or text with
// its raycast-target flag set, laid out under a screen-space canvas. World input (taps on world
// buttons) asks this first so a tap on a panel does not also reach the island behind it.
class PointerQuery {
 public:
  // For the primary pointer of the running engine's screen.
  static bool IsPointerOverInterface();
  static bool IsOverInterface(const Scene& scene, glm::vec2 screenPoint);
};

}  // namespace engine
