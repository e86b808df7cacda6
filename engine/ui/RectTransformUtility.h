#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and interface elements.
class RectTransformUtility {
 public:
  // The world point on the element's plane under `screenPoint`. Elements under a screen-space
  // canvas live in screen pixels, so for them the camera is not used and may be null; elsewhere
  // the camera's ray is used, or with no camera the point is taken as pixels. False when the
  // ray runs along the plane or meets it behind the camera.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& element,
                                                 glm::vec2 screenPoint, const Camera* camera,
                                                 glm::vec3& world);
  // The same point in the element's own units, relative to its pivot (compare with its rect).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& element,
                                                 glm::vec2 screenPoint, const Camera* camera,
                                                 glm::vec2& local);
  static bool RectangleContainsScreenPoint(const RectTransform& element, glm::vec2 screenPoint,
                                           const Camera* camera);
};

}  // namespace engine
