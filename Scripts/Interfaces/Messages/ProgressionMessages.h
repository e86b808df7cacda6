/*
 * Announces building and island progress on the bus. Two of the records carry a value, a
 * progression kind or a spawn delay; the others have no fields, so the event handed to the base
 * class is their whole content. Nothing here ties a Start record to its End, so the sender keeps
 * that order.
 */
#pragma once

#include <cstdint>
#include <span>

#include "Scripts/Interfaces/GEMPBaseMessage.h"
#include "engine/core/EnumEntries.h"

// Construction and island progression.

class IslandProgression_Message : public GEMPBaseMessage {
 public:
#define PROGRESSION_TYPE_VALUES(X) \
  X(TrashCollected, 0)             \
  X(TrashRecycled, 1)              \
  X(ObjectBuilded, 2)              \
  X(ComingSoon, 3)
  // The list macro is needed only for this expansion and is undefined right after it, so the name
  // does not reach including files.
  ENGINE_NAMED_ENUM(friend, ProgressionType, int32_t, PROGRESSION_TYPE_VALUES)
#undef PROGRESSION_TYPE_VALUES

  ProgressionType Type = ProgressionType::TrashCollected;

  // Being explicit, it keeps a bare ProgressionType from converting to a message unnoticed.
  explicit IslandProgression_Message(ProgressionType type)
      : GEMPBaseMessage(GEMP::Events::IslandProgression), Type(type) {}
};

class UnderConstructionHouseBuild_End_Message : public GEMPBaseMessage {
 public:
  UnderConstructionHouseBuild_End_Message()
      : GEMPBaseMessage(GEMP::Events::UnderConstructionHouseBuild_End) {}
};

class UnderConstructionDecorBuild_Start_Message : public GEMPBaseMessage {
 public:
  // Start and End differ by event alone; neither record says which decor is meant.
  UnderConstructionDecorBuild_Start_Message()
      : GEMPBaseMessage(GEMP::Events::UnderConstructionDecorBuild_Start) {}
};

class UnderConstructionDecorBuild_End_Message : public GEMPBaseMessage {
 public:
  UnderConstructionDecorBuild_End_Message()
      : GEMPBaseMessage(GEMP::Events::UnderConstructionDecorBuild_End) {}
};

class LevelExitPathBuilt_Message : public GEMPBaseMessage {
 public:
  LevelExitPathBuilt_Message() : GEMPBaseMessage(GEMP::Events::LevelExitPathBuilt) {}
};

class AfterExitPathBuildAction_Message : public GEMPBaseMessage {
 public:
  AfterExitPathBuildAction_Message() : GEMPBaseMessage(GEMP::Events::AfterExitPathBuildAction) {}
};

class ChangeCustomerSpawnDelay_Message : public GEMPBaseMessage {
 public:
  float SpawnDelay = 0.0f;

  // The delay is stored as given, without a check for zero or negative values.
  explicit ChangeCustomerSpawnDelay_Message(float delay)
      : GEMPBaseMessage(GEMP::Events::ChangeCustomerSpawnDelay), SpawnDelay(delay) {}
};
