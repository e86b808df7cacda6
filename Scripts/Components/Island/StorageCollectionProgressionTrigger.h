#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Scripts/Interfaces/Messages/ProgressionMessages.h"
#include "engine/core/Component.h"
#include "engine/core/EnumEntries.h"
#include "engine/core/Ref.h"

class StorageBase;

// Reports the island's trash as collected once every storage it watches is full (the bins the
// player fills): once per level start, so a start with the bins saved full reports at once.
class StorageCollectionProgressionTrigger : public engine::Component {
 public:
#define STORAGE_FULLNESS_VALUES(X) \
  X(Empty, 0)                      \
  X(Full, 1)                       \
  X(Partially, 2)
  ENGINE_NAMED_ENUM(friend, StorageFullness, int32_t, STORAGE_FULLNESS_VALUES)
#undef STORAGE_FULLNESS_VALUES

  struct StorageFullnessEventDependency {
    StorageFullness PredicatFullness = StorageFullness::Full;
    IslandProgression_Message::ProgressionType ProgressionType =
        IslandProgression_Message::ProgressionType::TrashCollected;

    void Fields(engine::FieldVisitor& v);
  };

  void Fields(engine::FieldVisitor& v) override;

  bool EventSended() const {
    return _eventSended;
  }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  bool AllFull() const;

  std::vector<engine::Ref<StorageBase>> _lookingStorages;
  std::vector<StorageFullnessEventDependency> _storageFullnessDependencyStateDependencyList;
  // Kept for the designers' table; the report is always TrashCollected once all are full.
  std::map<StorageFullness, StorageFullnessEventDependency> _fullnessDependencys;
  bool _eventSended = false;
};
