#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class TrashChanger;

// Shows a recycling machine at work: every animator of the list has "State" 1 while a cycle
// runs and 0 between cycles.
class ChangerAnimation : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetState(int32_t state) const;

  engine::Ref<TrashChanger> _changer;
  std::vector<engine::Ref<engine::Animator>> _changerAnimatorList;
  int _startSubscription = 0;
  int _endSubscription = 0;
};
