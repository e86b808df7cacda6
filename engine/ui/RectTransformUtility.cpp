/*
 * Turns screen points into points on an element's plane by casting a line and intersecting it. The
 * three queries build on each other: the containment test needs the local point, which needs the
 * world point, which needs the sightline. A failure at the lowest step passes up as false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Rays that meet the plane more steeply than this count as running along it.
constexpr float kParallel = 1e-6f;

struct Sightline {
  Ray ray;
  // A camera sees only ahead of it; a screen point covers the whole line through it.
  bool aheadOnly = false;
};

// The screen-space check outranks the camera, so a camera passed for such an element is ignored.
// Without a camera the line starts at the pixel and runs along z.
Sightline SightlineFor(const RectTransform& element, glm::vec2 screenPoint, const Camera* camera) {
  const Canvas* canvas = element.GetComponentInParent<Canvas>(true);
  const bool onScreenCanvas = canvas && canvas->IsScreenSpace();
  if (camera && !onScreenCanvas) return {camera->ScreenPointToRay(screenPoint), true};
  // Screen pixels are world units here.
  return {{{screenPoint, 0.0f}, {0.0f, 0.0f, 1.0f}}, false};
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& element,
                                                              glm::vec2 screenPoint,
                                                              const Camera* camera,
                                                              glm::vec3& world) {
  const Transform& t = element.GetTransform();
  const auto [ray, aheadOnly] = SightlineFor(element, screenPoint, camera);
  const glm::vec3 normal = t.Forward();
  const float facing = glm::dot(ray.direction, normal);
  // Nearly parallel lines are refused before the division below, which would otherwise blow up.
  if (std::abs(facing) < kParallel) return false;
  // With the plane at z 10, a ray from z 0 along +z gives 10 / 1 = 10. Facing the plane the other
  // way flips both signs, so back faces are hit too.
  const float distance = glm::dot(t.Position() - ray.origin, normal) / facing;
  // Without a camera a negative distance is valid: an element at z -5 is still found.
  if (aheadOnly && distance < 0.0f) return false;
  world = ray.GetPoint(distance);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& element,
                                                              glm::vec2 screenPoint,
                                                              const Camera* camera,
                                                              glm::vec2& local) {
  glm::vec3 world;
  if (!ScreenPointToWorldPointInRectangle(element, screenPoint, camera, world)) return false;
  local = glm::vec2(element.GetTransform().InverseTransformPoint(world));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& element,
                                                        glm::vec2 screenPoint,
                                                        const Camera* camera) {
  glm::vec2 local;
  // The order matters, since the local point is written only when the conversion succeeds.
  return ScreenPointToLocalPointInRectangle(element, screenPoint, camera, local) &&
         element.GetRect().Contains(local);
}

}  // namespace engine
