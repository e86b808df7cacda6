#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

// A volume that senses what comes in: enter and stay report ObjectOnTrigger, exit
// ObjectOffTrigger. What counts as sensed is the kind's business; it tells its owner through
// OnSense (sensed or lost, and whose transform).
class SensorBase : public engine::Component {
 public:
  engine::Event<bool, engine::Transform*> OnSense;
  // The owner's own collider, which a sensor ignores.
  engine::Ref<engine::Collider> SelfCollider;

  void Fields(engine::FieldVisitor& v) override;

  void OnTriggerEnter(engine::Collider& other) override { ObjectOnTrigger(other); }
  void OnTriggerStay(engine::Collider& other) override { ObjectOnTrigger(other); }
  void OnTriggerExit(engine::Collider& other) override { ObjectOffTrigger(other); }

 protected:
  virtual void ObjectOnTrigger(engine::Collider& other) = 0;
  virtual void ObjectOffTrigger(engine::Collider& other) = 0;

  void EmitOnSense(bool isSensed, engine::Transform* transform) {
    OnSense.Invoke(isSensed, transform);
  }
};
