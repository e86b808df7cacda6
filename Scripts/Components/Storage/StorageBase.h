#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Components/Storage/ItemResource.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StorageDataType;
class StorageRepresenter;

// Physical resource items held by a scene object: machine trays and bins here, the carried stack,
// a customer's hands and piles in the kinds below. Items are kept oldest first; after every
// change the representer moves the models into place and the saved record of Hash mirrors the
// kinds, so the contents come back after a restart. Transfers are made by others, always by
// taking an item out of one storage and adding the same item to another; capacity checks are
// theirs too (IsFull of the receiver before adding).
class StorageBase : public engine::Component {
 public:
  class InventoryItem {
   public:
    std::shared_ptr<ItemResource> Item;

    bool IsFree() const { return !Item; }
    ResourceType Type() const { return Item ? Item->Type : ResourceType::NONE; }
  };

  // Identity in the progress record; storages made at run time from one template leave it empty
  // and are not saved, since they would all share one record.
  std::string Hash;
  int32_t Capacity = 0;
  std::vector<InventoryItem> CurrentResourceList;

  StorageBase();
  ~StorageBase() override;

  void Fields(engine::FieldVisitor& v) override;

  // Equality, not at-least: a storage holding more than it may reports not full.
  virtual bool IsFull() const;
  virtual int32_t MaxSize() const;
  bool IsEmpty() const { return CurrentResourceList.empty(); }
  int32_t ResourceCount() const { return static_cast<int32_t>(CurrentResourceList.size()); }

  // No capacity check. An empty item is ignored, so moving from an empty storage moves nothing.
  void AddResource(const InventoryItem& item);
  // Nothing when the storage does not hold this very item.
  void RemoveResource(const InventoryItem& item);
  bool HasResourceByType(ResourceType type) const;
  // Takes out the oldest item of the kind; an empty item when there is none.
  InventoryItem GetResourceByType(ResourceType type);
  // Takes out the oldest item; an empty item when there is none.
  InventoryItem GetResource();
  int32_t GetResourceCount(ResourceType type) const;

  const StorageDataType& StoredData() const { return *_storedData; }

 protected:
  void OnCreate() override;
  void OnStart() override;

  // Replaces the contents by the saved record of Hash, or lists the current ones as that
  // record when there is none; from then on that record is the mirror.
  void LoadData();
  std::string Describe() const;

  std::shared_ptr<StorageDataType> _storedData;
  engine::Ref<StorageRepresenter> _storageRepresenter;

 private:
  // The saved kinds a storage can hold, oldest first: unknown kinds and NONE dropped, then as
  // many as `bound`, each dropping reported in one line.
  std::vector<ResourceType> UsableSavedKinds(const std::vector<ResourceType>& saved,
                                             int32_t bound) const;
  // How many saved items a load may restore: MaxSize, or for a storage without a practical
  // bound what the scene made it with (its items before the load, its representer's cells).
  int32_t RestoreBound() const;
  void ClearWithoutUpdates();
  void UpdateView();
};
