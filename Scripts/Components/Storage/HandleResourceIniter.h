#pragma once

#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Component.h"

// Gives the area on its object the kind it moves, as the scene sets it.
class HandleResourceIniter : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnCreate() override;

 private:
  ResourceType _handleResource = ResourceType::NONE;
};
