#pragma once

#include "engine/core/Component.h"

// Tells the bus when a collider enters its object's trigger (CollideWithObject) and when one
// leaves it (TriggerExit), with the other collider.
class GempCollideScript : public engine::Component {
 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
