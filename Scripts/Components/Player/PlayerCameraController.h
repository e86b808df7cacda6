#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// Sits on the player's camera rig and, at start and after every frame's work, tells the camera
// managers where the camera belongs (CameraParent) and what it looks at (CameraTarget). The rig
// keeps one facing, Forward, however the character turns.
class PlayerCameraController : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  engine::Ref<engine::SceneObject> CameraParent;
  engine::Ref<engine::SceneObject> CameraTarget;
  glm::vec3 Forward{0.0f, 0.0f, 1.0f};

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void SendCamera();
};
