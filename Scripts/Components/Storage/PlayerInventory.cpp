#include "Scripts/Components/Storage/PlayerInventory.h"

#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"

// Without a record the capacity is 0, so an empty inventory already counts as full.
int32_t PlayerInventory::MaxSize() const {
  const PlayerPrefsDataObject* record = DataManager::PlayerData();
  return record ? record->PlayerInventorySize : 0;
}

void PlayerInventory::OnCreate() {
  if (Hash.empty()) Hash = kDefaultHash;
  StorageBase::OnCreate();
}

void PlayerInventory::OnStart() {
  PlayerPrefsDataObject* record = DataManager::PlayerData();
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  if (record && base && record->PlayerInventorySize == 0)
    record->PlayerInventorySize = base->DefaultPlayerInventorySize;
  // After the capacity, which bounds what the saved stack may restore.
  LoadData();
}
