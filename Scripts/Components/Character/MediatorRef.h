#pragma once

#include "Scripts/Components/Character/IEntityMediator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A weak handle to a character's mediator, to keep across frames as engine::Ref is kept:
// mediators are components, and this reads as null once that component is destroyed (or when
// what it was given is not a component).
class MediatorRef {
 public:
  MediatorRef() = default;
  MediatorRef(IEntityMediator* mediator)
      : mediator_(mediator), owner_(dynamic_cast<engine::Component*>(mediator)) {}

  IEntityMediator* Get() const { return owner_ ? mediator_ : nullptr; }

 private:
  IEntityMediator* mediator_ = nullptr;
  engine::Ref<engine::Component> owner_;
};
