#pragma once

#include <cstdint>
#include <span>

#include "Scripts/Interfaces/GEMPBaseMessage.h"
#include "engine/core/EnumEntries.h"

// Construction and island progression.

class IslandProgression_Message : public GEMPBaseMessage {
 public:
  enum class ProgressionType : int32_t {
    TrashCollected = 0,
    TrashRecycled = 1,
    ObjectBuilded = 2,
    ComingSoon = 3,
  };
  friend std::span<const engine::EnumEntry> EnumEntries(ProgressionType) {
    static constexpr engine::EnumEntry kEntries[] = {
        {"TrashCollected", 0}, {"TrashRecycled", 1}, {"ObjectBuilded", 2}, {"ComingSoon", 3}};
    return kEntries;
  }

  ProgressionType Type = ProgressionType::TrashCollected;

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

  explicit ChangeCustomerSpawnDelay_Message(float delay)
      : GEMPBaseMessage(GEMP::Events::ChangeCustomerSpawnDelay), SpawnDelay(delay) {}
};
