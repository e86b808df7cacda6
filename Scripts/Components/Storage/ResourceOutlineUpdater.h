#pragma once

#include <vector>

#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Outline;
}
class IHandleStorageRepresenter;

// Gives the outlines under its object the colour and width the resource view data sets for the
// kind its area moves, whenever that kind changes.
class ResourceOutlineUpdater : public engine::Component {
 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ApplyOutline(ResourceType type);

  // The area as a component, so that its going away is seen, and as the interface it is used by.
  engine::Ref<engine::Component> _storageRepresenterComponent;
  IHandleStorageRepresenter* _storageRepresenter = nullptr;
  std::vector<engine::Ref<engine::Outline>> _outlineList;
  int _subscription = 0;
};
