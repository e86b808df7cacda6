#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// Bobs a floating pick-up up by MoveLocalPosY above where it started and back, at MoveSpeed
// units a second; only the local height changes. Each turn takes a frame of its own, at rest.
class BuffMoving : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  float MoveSpeed = 0.0f;
  float MoveLocalPosY = 0.0f;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  glm::vec3 _startPos{0.0f};
  bool _moveDown = false;
};
