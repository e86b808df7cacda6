#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A marked place for an item; scenes keep what to show while it is empty, nothing acts on it.
class StorageCell : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void SetActive(bool) {}

  engine::Ref<engine::SceneObject> InactiveView;
};
