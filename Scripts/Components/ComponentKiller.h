#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Removes the objects of the listed components when told to.
class ComponentKiller : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  // Destroys the scene object of every listed component that still exists.
  void Kill();

  std::vector<engine::Ref<engine::Component>> ComponentsToKillList;
};
