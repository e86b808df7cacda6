#include "Scripts/Components/Storage/StorageBase.h"

#include <algorithm>
#include <limits>

#include "Scripts/Components/Storage/StorageRepresenter.h"
#include "Scripts/Manager/Data/SaveRecords.h"
#include "Scripts/Manager/Data/SavedState.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

namespace {

// The name lookup rejects numbers that match no enumerator, as a saved list may hold; NONE is
// ruled out by its own test.
bool IsItemKind(ResourceType type) {
  return type != ResourceType::NONE &&
         !engine::FindEnumName(EnumEntries(type), static_cast<int64_t>(type)).empty();
}

void Warn(const std::string& line) {
  LogSystem::Log(line, LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
}

}  // namespace

// The mirror exists from construction so that items added before the storage is created (a
// pile's initer may come first) are mirrored too.
StorageBase::StorageBase() : _storedData(std::make_shared<StorageDataType>()) {}

StorageBase::~StorageBase() = default;

void StorageBase::Fields(engine::FieldVisitor& v) {
  v.Field("Hash", Hash);
  v.Field("_storageRepresenter", _storageRepresenter);
  v.Field("Capacity", Capacity);
}

void StorageBase::OnCreate() {
  // Hash is still empty when the constructor makes the mirror, so it is copied here, before
  // LoadData offers the mirror to the record.
  _storedData->Hash = Hash;
}

void StorageBase::OnStart() {
  LoadData();
}

bool StorageBase::IsFull() const {
  return ResourceCount() == MaxSize();
}

int32_t StorageBase::MaxSize() const {
  return Capacity;
}

void StorageBase::AddResource(const InventoryItem& item) {
  if (item.IsFree()) return;
  _storedData->ResourceList.push_back(item.Type());
  CurrentResourceList.push_back(item);
  UpdateView();
}

void StorageBase::RemoveResource(const InventoryItem& item) {
  // Compares pointers, not kinds, so of two items of one kind exactly the given one leaves.
  const auto found =
      std::find_if(CurrentResourceList.begin(), CurrentResourceList.end(),
                   [&item](const InventoryItem& held) { return held.Item == item.Item; });
  // An item held elsewhere leaves the mirror as it is, so that it keeps matching the items.
  if (item.IsFree() || found == CurrentResourceList.end()) return;
  CurrentResourceList.erase(found);
  auto& kinds = _storedData->ResourceList;
  // The mirror knows only kinds, so the first entry of the kind goes. With both Get methods the
  // item is the oldest of its kind, and that entry is its own.
  if (const auto kind = std::find(kinds.begin(), kinds.end(), item.Type()); kind != kinds.end())
    kinds.erase(kind);
  UpdateView();
}

bool StorageBase::HasResourceByType(ResourceType type) const {
  return GetResourceCount(type) > 0;
}

StorageBase::InventoryItem StorageBase::GetResourceByType(ResourceType type) {
  const auto found =
      std::find_if(CurrentResourceList.begin(), CurrentResourceList.end(),
                   [type](const InventoryItem& held) { return held.Type() == type; });
  if (found == CurrentResourceList.end()) return {};
  // Copied before the removal, since erasing invalidates the iterator and the entry it points to.
  InventoryItem item = *found;
  RemoveResource(item);
  return item;
}

StorageBase::InventoryItem StorageBase::GetResource() {
  if (IsEmpty()) return {};
  // A copy, not a reference: RemoveResource erases the front entry while still using its argument.
  InventoryItem item = CurrentResourceList.front();
  RemoveResource(item);
  return item;
}

int32_t StorageBase::GetResourceCount(ResourceType type) const {
  return static_cast<int32_t>(
      std::count_if(CurrentResourceList.begin(), CurrentResourceList.end(),
                    [type](const InventoryItem& held) { return held.Type() == type; }));
}

void StorageBase::UpdateView() {
  if (StorageRepresenter* representer = _storageRepresenter.Get())
    representer->UpdateView(CurrentResourceList);
}

void StorageBase::LoadData() {
  PlayerPrefsDataObject* record = DataManager::PlayerData();
  if (!record) {
    Warn("Warning: " + Describe() + " starts without a progress record and is not saved");
    return;
  }
  // A storage without a hash is one the game never saves (the player's, a customer's): no line.
  const std::shared_ptr<StorageDataType> saved = SavedState::Bind(
      Hash.empty() ? nullptr : &record->StoredResourceList, Hash, _storedData, Describe());
  // A new hash lists the current contents as they are; an empty one lists nothing.
  if (saved == _storedData) return;

  const std::vector<ResourceType> kinds = UsableSavedKinds(saved->ResourceList, RestoreBound());
  ClearWithoutUpdates();
  // Added without a view update each and shown once: a view update places every item, so one
  // per item would make a large pile load in quadratic time.
  CurrentResourceList.reserve(kinds.size());
  std::vector<ResourceType> reported;
  for (const ResourceType kind : kinds) {
    if (!GameUtils::ResourceViewPrefab(kind) &&
        std::find(reported.begin(), reported.end(), kind) == reported.end()) {
      reported.push_back(kind);
      ItemResource::ReportMissingModel(Describe(), kind);
    }
    engine::SceneObject& model = ItemResource::CreateModel(kind, nullptr);
    model.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    CurrentResourceList.push_back({std::make_shared<ItemResource>(kind, model)});
  }
  // What was dropped leaves the saved record too; the rest of it stays as it was.
  saved->ResourceList = kinds;
  _storedData = saved;
  UpdateView();
}

int32_t StorageBase::RestoreBound() const {
  const int32_t max = MaxSize();
  if (max < std::numeric_limits<int32_t>::max()) return max;
  // A storage without a practical bound holds no more than the scene gave it: the items it
  // was made with, or as many as its representer has cells for.
  const StorageRepresenter* representer = _storageRepresenter.Get();
  const size_t cells = representer ? representer->CellList.size() : 0;
  return static_cast<int32_t>(std::max(CurrentResourceList.size(), cells));
}

std::vector<ResourceType> StorageBase::UsableSavedKinds(const std::vector<ResourceType>& saved,
                                                        int32_t bound) const {
  std::vector<ResourceType> kinds;
  kinds.reserve(saved.size());
  std::string unknown;
  for (const ResourceType kind : saved) {
    if (IsItemKind(kind)) {
      kinds.push_back(kind);
      continue;
    }
    unknown += (unknown.empty() ? "" : ", ") + ItemResource::KindName(kind);
  }
  if (!unknown.empty())
    Warn("Warning: " + Describe() + " dropped saved items of no item kind: " + unknown);
  const size_t fit = static_cast<size_t>(std::max(bound, 0));
  if (kinds.size() > fit) {
    Warn("Warning: " + Describe() + " had " + std::to_string(kinds.size()) +
         " saved items, more than the " + std::to_string(fit) + " it holds: kept the oldest " +
         std::to_string(fit));
    kinds.resize(fit);
  }
  return kinds;
}

void StorageBase::ClearWithoutUpdates() {
  // Bypasses RemoveResource, so the representer does not rearrange items that are about to go.
  for (InventoryItem& held : CurrentResourceList)
    if (held.Item) held.Item->Destroy();
  CurrentResourceList.clear();
  // The creation-time mirror is about to be replaced; it only collects what is loaded now.
  _storedData->ResourceList.clear();
}

std::string StorageBase::Describe() const {
  return "the storage " + GetSceneObject().Name() + " (hash \"" + Hash + "\")";
}
