#pragma once

#include "Scripts/Interfaces/AnimationEvents.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"

// Relays the animation events of its object's clips to the bus as AnimationEvent, tagged with
// which moment of the game they mark.
class AnimationEvent : public engine::Component, public engine::AnimationEventReceiver {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void OnAnimationEvent(int id) override;

  AnimationEvents AnimationEventType = AnimationEvents::EnviromentEventComplete;
};
