#pragma once

#include "Scripts/Interfaces/GEMPVocabulary.h"

// A listener that the bus also files under an entity kind, so entity deliveries for that kind
// reach it (presentation entities).
class IEntityRoute {
 public:
  virtual ~IEntityRoute() = default;
  virtual GEMP::Entity RouteEntity() const = 0;
};
