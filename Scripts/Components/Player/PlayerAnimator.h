#pragma once

#include <cstdint>

#include "Scripts/Components/Player/IOnMove.h"
#include "Scripts/Interfaces/EquipmentType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class AnimationEventListener;

// The character's animator parameters: speed and state from the mover, the swing trigger, the
// tool in hand, the hurt trigger and whether a stack is carried. Clip events 300 and 301 start
// and stop the swing's trail.
class PlayerAnimator : public engine::Component {
 public:
  static constexpr int kStateNormal = 0;
  static constexpr int kStateHappy = 2;
  static constexpr int kStateShooting = 3;
  static constexpr int kTrailStartEvent = 300;
  static constexpr int kTrailStopEvent = 301;

  void OnCreate() override;
  void OnDestroy() override;

  void SetSpeed(float speed);
  void SetState(int32_t id);
  void Punch();
  void Equip(EquipmentType type);
  void ReceiveDamage();
  void SetHold(bool isHolding);
  void Rebind();

  engine::Animator* Animator() const { return _animator.Get(); }

 private:
  void OnAnimationEvent(int32_t id);
  void SetTrailEmitting(bool emitting);

  engine::Ref<engine::Animator> _animator;
  engine::Ref<AnimationEventListener> _events;
  int32_t _eventsSubscription = 0;
  IOnMove* _mover = nullptr;
  IOnMove::ListenerId _moveSubscription = 0;
};
