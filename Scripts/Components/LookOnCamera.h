#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Turns its object to face the main camera after each frame's work (Invert -1: away from it),
// for billboards such as bubbles and health bars.
class LookOnCamera : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  int32_t Invert = 1;

 protected:
  void OnLateUpdate() override;
};
