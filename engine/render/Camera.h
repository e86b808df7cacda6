#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/EnumEntries.h"
#include "engine/core/Ray.h"

namespace engine {

#define PROJECTION_VALUES(X) X(Perspective) X(Orthographic)
ENGINE_NAMED_ENUM(inline, Projection, int, PROJECTION_VALUES)
#undef PROJECTION_VALUES

// Looks along its object's forward axis (+z) with its up axis up, over the whole screen.
// Screen points are in pixels from the bottom-left corner; their z is the distance in front of
// the camera along its forward axis.
class Camera : public Component {
 public:
  Camera() = default;
  ~Camera() override;

  // The main camera: among enabled cameras with `isMain` set, the one enabled first. Null when
  // there is none.
  static Camera* Main();

  void Fields(FieldVisitor& v) override;

  Projection GetProjection() const { return projection_; }
  void SetProjection(Projection projection) { projection_ = projection; }
  // Vertical field of view in degrees (perspective).
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float NearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
  float FarClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
  // Half the visible height in world units (orthographic).
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
  bool IsMain() const { return isMain_; }
  void SetMain(bool isMain) { isMain_ = isMain; }
  const Color& BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }

  // Width over height of the screen.
  float Aspect() const;
  // World to camera space (x right, y up, z forward), ignoring the object's scale.
  glm::mat4 ViewMatrix() const;
  // Camera space to clip space, depth from -1 at the near plane to 1 at the far plane.
  glm::mat4 ProjectionMatrix() const;

  // z of the result is negative for points behind the camera.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  // Starts on the near plane under the screen point and runs away from the camera.
  Ray ScreenPointToRay(glm::vec2 screen) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Camera-space point under the screen point at `depth` in front of the camera.
  glm::vec3 ScreenToCameraSpace(glm::vec3 screen) const;

  Projection projection_ = Projection::Perspective;
  float fieldOfView_ = 60.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  float orthographicSize_ = 5.0f;
  bool isMain_ = false;
  Color backgroundColor_{0.19f, 0.3f, 0.47f, 1.0f};
};

}  // namespace engine
