#pragma once

#include <glm/vec3.hpp>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

// A smoothing camera manager: its object eases toward a look-at point keeping a z distance,
// and its child camera turns toward that point and slides along the view direction, closer to
// the manager the faster the manager moves.
class CameraManager : public engine::Component, public virtual ICameraMoveTo {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void I_CameraMoveTo(Payload* data) override;

  // Manager position relative to a forced look-at point.
  glm::vec3 OffsetPosition{0.0f};
  // Look-at point relative to a non-forced end position.
  glm::vec3 OffsetViewPosition{0.0f};
  float ClosetZoom = 20.0f;
  float MaxSpeed = 10.0f;
  float FarestLength = 10.0f;
  float MoveSpeed = 1.0f;
  float RotationSpeed = 1.0f;
  float ZoomSpeed = 2.0f;
  glm::vec3 LookAtPos{0.0f};

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  engine::Ref<engine::Camera> _camera;
  glm::vec3 _oldPosition{0.0f};
  glm::vec3 _overridePos{0.0f};

 private:
  engine::Camera* FindCamera();
};
