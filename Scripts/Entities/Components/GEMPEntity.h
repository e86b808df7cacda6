#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Interfaces/EntityMessage.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "Scripts/System/IEntityRoute.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// A scene or interface object that other code drives through the bus by its address: a kind
// (Entity) and, when several share a kind, a custom id. It subscribes when initialised, by itself
// at creation (ManualStart false) or by its owner (Init), and removes itself when destroyed.
class GEMPEntity : public engine::Component,
                   public engine::AnimationEventReceiver,
                   public IEntityRoute,
                   public virtual IEntitySetActive,
                   public virtual IEntityDestroy,
                   public virtual IEntityAnimatorState,
                   public virtual IEntityAnimatorSetTriger,
                   public virtual IEntitySetAnimationEvent,
                   public virtual IEntitySetPosition,
                   public virtual IEntitySetRotation {
 public:
  ~GEMPEntity() override;

  void Fields(engine::FieldVisitor& v) override;

  void Init();
  void Unsubscribe();
  // True when the message is addressed to this entity.
  bool CheckProperties(const EntityMessage& message) const;
  // Emits, in order, the messages waiting for this animation event id.
  void EntityOnAnimationEvent(int32_t id);
  bool IsInited() const { return _isInited; }

  GEMP::Entity RouteEntity() const override { return Entity; }
  void OnAnimationEvent(int id) override { EntityOnAnimationEvent(id); }

  void I_EntitySetActive(Payload* data) override;
  void I_EntityDestroy(Payload* data) override;
  void I_EntityAnimatorState(Payload* data) override;
  void I_EntityAnimatorSetTriger(Payload* data) override;
  void I_EntitySetAnimationEvent(Payload* data) override;
  void I_EntitySetPosition(Payload* data) override;
  void I_EntitySetRotation(Payload* data) override;

  GEMP::Entity Entity{};
  // The kind by name; when it names a kind it replaces Entity at initialisation.
  std::string StringEntity;
  EntityCustomData CustomData;
  // Parts that stand for one resource kind are addressed by it: when set, the kind's value
  // replaces the custom id at initialisation, so a template can name the kind once.
  ResourceType ResourceKind = ResourceType::NONE;
  bool ManualStart = true;

 protected:
  GEMPEntity() = default;

  void OnCreate() override;
  void OnDestroy() override;
  virtual void AfterBaseInit() {}

  // The record of type T in data when it is addressed to this entity, else null.
  template <class T>
  T* Addressed(Payload* data) const {
    T* message = As<T>(data);
    return message && CheckProperties(*message) ? message : nullptr;
  }

  engine::Ref<engine::Animator> _animator;
  std::map<int32_t, std::vector<std::shared_ptr<GEMPBaseMessage>>> animationEvents;
  bool _isInited = false;
};
