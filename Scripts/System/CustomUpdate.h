#pragma once

#include "engine/core/Component.h"

// Turns the engine's frame callbacks into the bus events Update, FixedUpdate and LateUpdate.
// Placed once in the start scene.
class CustomUpdate : public engine::Component {
 public:
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnLateUpdate() override;
};
