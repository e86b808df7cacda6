#pragma once

#include <utility>

#include "Scripts/Interfaces/EntityCustomData.h"
#include "Scripts/Interfaces/GEMPBaseMessage.h"

// A message addressed to presentation entities of one kind (and, unless -1, one custom id).
class EntityMessage : public GEMPBaseMessage {
 public:
  EntityMessage(GEMP::Entity entity, EntityCustomData customData, GEMP::Events messageEvent)
      : GEMPBaseMessage(messageEvent), Entity(entity), CustomData(std::move(customData)) {}
  EntityMessage(GEMP::Entity entity, GEMP::Events messageEvent)
      : EntityMessage(entity, EntityCustomData(), messageEvent) {}

  GEMP::Entity Entity;
  EntityCustomData CustomData;
};
