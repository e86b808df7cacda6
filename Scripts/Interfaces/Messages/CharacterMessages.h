#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Scripts/Interfaces/AnimationEvents.h"
#include "Scripts/Interfaces/GEMPBaseMessage.h"

// What the character's objects report: collisions, the tool in hand, animation moments.

namespace engine {
class Collider;
}

// A saved equipment record (kind and level).
class EquipmentData;

// Other is valid only during the delivery: colliders belong to the physics world.
class CollideWithObject_Message : public GEMPBaseMessage {
 public:
  engine::Collider* Other = nullptr;

  explicit CollideWithObject_Message(engine::Collider* other)
      : GEMPBaseMessage(GEMP::Events::CollideWithObject), Other(other) {}
};

class TriggerExit_Message : public GEMPBaseMessage {
 public:
  engine::Collider* Other = nullptr;

  explicit TriggerExit_Message(engine::Collider* other)
      : GEMPBaseMessage(GEMP::Events::TriggerExit), Other(other) {}
};

class HandEquipmentChange_Message : public GEMPBaseMessage {
 public:
  std::shared_ptr<EquipmentData> Equipment;

  explicit HandEquipmentChange_Message(std::shared_ptr<EquipmentData> equipment)
      : GEMPBaseMessage(GEMP::Events::HandEquipmentChange), Equipment(std::move(equipment)) {}
};

class AnimationEvent_Message : public Payload {
 public:
  AnimationEvents AnimationEvent = AnimationEvents::EnviromentEventComplete;
  int32_t AnimationId = 0;

  AnimationEvent_Message(AnimationEvents animationEvent, int32_t animationId)
      : AnimationEvent(animationEvent), AnimationId(animationId) {}
};
