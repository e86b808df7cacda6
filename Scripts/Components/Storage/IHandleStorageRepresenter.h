#pragma once

#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Event.h"

// An area that moves one kind of resource; its listeners (outlines, signs) follow the kind.
class IHandleStorageRepresenter {
 public:
  virtual ~IHandleStorageRepresenter() = default;

  virtual ResourceType HandleResource() const = 0;
  virtual void SetHandleResource(ResourceType type) = 0;

  engine::Event<ResourceType> OnHandleResourceChanged;
};
