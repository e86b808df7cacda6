#pragma once

#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Component.h"

// One piece of a pile placed in the scene: its object is the item's model, of this kind.
class GroundResourceElement : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  ResourceType Resource() const { return _resource; }

 private:
  ResourceType _resource = ResourceType::NONE;
};
