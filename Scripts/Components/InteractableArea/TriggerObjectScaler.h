#pragma once

#include <glm/vec3.hpp>

#include "Scripts/Components/InteractableArea/InteractableAreaViewBase.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// Swells an object while anything stands in the trigger volume: to _scaleFactor times its scale
// over _scaleTime seconds, and back at the same rate once it has left.
class TriggerObjectScaler : public InteractableAreaViewBase {
 public:
  void Fields(engine::FieldVisitor& v) override;

  // Any collider, not only the player's.
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  float _scaleFactor = 1.2f;
  // Seconds.
  float _scaleTime = 0.1f;
  engine::Ref<engine::SceneObject> _scaleObject;
  glm::vec3 _baseScale{1.0f};
  // Kept from the object's first design; nothing reads it.
  bool _scaling = false;
  bool _scaleUp = false;
  glm::vec3 _maxScale{1.0f};
  // 0 at the base scale, 1 at the largest.
  float _scaleLerpValue = 0.0f;
};
