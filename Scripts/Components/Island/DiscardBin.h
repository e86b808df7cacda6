#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

// A bin the player stands at to be rid of what nothing still asks for: trash of an island
// already clean rides no further. It takes one item per Delay of a kind that no investment still
// asks for, directly or as what a recycler makes of it, so the level can always be finished.
class DiscardBin : public engine::Component {
 public:
  float Delay = 0.15f;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

 private:
  float _nextTake = 0.0f;
};
