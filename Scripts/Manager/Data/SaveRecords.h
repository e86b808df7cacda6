#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Interfaces/EquipmentType.h"
#include "Scripts/Interfaces/PlayerResourceType.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "Scripts/Manager/Data/UnlockState.h"

namespace engine {
class FieldVisitor;
}

// The nested records of the progress file. Field names are the file's keys and are declared in
// file order. Records kept by hash are shared between their list and its lookup table.

using ResourceAmountList = std::vector<std::shared_ptr<PlayerResourceType>>;

class EntityDataType {
 public:
  std::string Hash;
  UnlockState State = UnlockState::Locked;

  EntityDataType() = default;
  EntityDataType(std::string hash, UnlockState state) : Hash(std::move(hash)), State(state) {}
  void Fields(engine::FieldVisitor& v);
  // A saved state none of the three (an edited file) costs the record its state: the scene's
  // default stands in. Says what changed (SavedState).
  std::string Clamp(const EntityDataType& sceneDefault);

 private:
  // The state read, as it was read, when it is none of the three: read as a wide number, so that
  // even one beyond 32 bits costs only this record, and written back as it came until an object
  // binds the record.
  std::optional<int64_t> _unusableState;
};

class InvestResourceEntityDataBase {
 public:
  std::string Hash;
  ResourceAmountList RemainingInvestList;

  InvestResourceEntityDataBase() = default;
  virtual ~InvestResourceEntityDataBase() = default;
  InvestResourceEntityDataBase(const InvestResourceEntityDataBase&) = default;
  InvestResourceEntityDataBase& operator=(const InvestResourceEntityDataBase&) = default;
  virtual void Fields(engine::FieldVisitor& v);
  // A remainder above the price (a price lowered since, or an edited file) is owed at most the
  // price; a kind the price no longer lists is owed nothing. Says what changed (SavedState).
  std::string Clamp(const InvestResourceEntityDataBase& price);
};

class QuestInvestResourceEntityDataType : public InvestResourceEntityDataBase {
 public:
  int32_t LocalQuestId = 0;
  // Plain integers held by value, so unlike the inherited amounts they are independent in every
  // copy.
  std::vector<int32_t> DisposableCompleteList;

  QuestInvestResourceEntityDataType() = default;
  QuestInvestResourceEntityDataType(std::string hash, ResourceAmountList investList, int32_t id);
  void Fields(engine::FieldVisitor& v) override;
};

class TrashCleanProcessEntityDataType {
 public:
  std::string Hash;
  int32_t HittedCount = 0;

  void Fields(engine::FieldVisitor& v);
  // A negative count (an edited file) is 0 hits. Says what changed (SavedState).
  std::string Clamp(const TrashCleanProcessEntityDataType& sceneDefault);
};

class ExchangeEntityDataType {
 public:
  std::string Hash;
  // Starts at 0 by default, so a new exchange needs the two-argument constructor to begin with a
  // real count.
  int32_t RemainingCountForExchange = 0;

  ExchangeEntityDataType() = default;
  ExchangeEntityDataType(std::string hash, int32_t count)
      : Hash(std::move(hash)), RemainingCountForExchange(count) {}
  void Fields(engine::FieldVisitor& v);
};

class UpgradableEntityDataType {
 public:
  std::string Hash;
  // Zero-based by its default: a record built without arguments stands at index 0.
  int32_t CurrentUpgradeStateIndex = 0;

  UpgradableEntityDataType() = default;
  UpgradableEntityDataType(std::string hash, int32_t index)
      : Hash(std::move(hash)), CurrentUpgradeStateIndex(index) {}
  void Fields(engine::FieldVisitor& v);
};

// Value record: copied, not shared.
class CellUnlockProgress {
 public:
  int32_t CellId = 0;
  // Only the pointers are copied with the record: lowering an amount through one copy shows in the
  // other. Make new PlayerResourceType objects where the amounts must be independent.
  ResourceAmountList RemainingResources;

  CellUnlockProgress() = default;
  CellUnlockProgress(int32_t id, ResourceAmountList resources)
      : CellId(id), RemainingResources(std::move(resources)) {}
  void Fields(engine::FieldVisitor& v);
};

// Value record: copied, not shared.
class ResourceChangeProgress {
 public:
  int32_t ChangerId = 0;
  // A plain number, so copies of this record are fully independent.
  int32_t ResourcesAmount = 0;

  ResourceChangeProgress() = default;
  ResourceChangeProgress(int32_t id, int32_t amount) : ChangerId(id), ResourcesAmount(amount) {}
  void Fields(engine::FieldVisitor& v);
};

// Pairs an equipment type with a level and defaults to Hand at level 0. PlayerBaseData has a
// nested class of the same name, so code inside that class must write ::EquipmentData to reach
// this one.
class EquipmentData {
 public:
  EquipmentType Type = EquipmentType::Hand;
  int32_t Level = 0;

  void Fields(engine::FieldVisitor& v);
};

class StorageDataType {
 public:
  std::string Hash;
  // One entry per stored item.
  std::vector<ResourceType> ResourceList;

  StorageDataType() = default;
  // explicit keeps a bare string from turning into a storage record unnoticed; the new storage
  // starts with no items.
  explicit StorageDataType(std::string hash) : Hash(std::move(hash)) {}
  void Fields(engine::FieldVisitor& v);
};

// Where a chain of islands stands: the current island's position and the progressions it still
// waits for (as numbers), so a start shows the chain as play left it.
class IslandProgressionDataType {
 public:
  std::string Hash;
  int32_t CurrentIslandIndex = 0;
  std::vector<int32_t> RemainingProgressionList;

  void Fields(engine::FieldVisitor& v);
};
