/*
 * Polls the watched storages on each update until all are full at once, then emits a single
 * TrashCollected report. After that the flag ends every update early, so a storage emptied later
 * neither withdraws nor repeats it.
 */
#include "Scripts/Components/Island/StorageCollectionProgressionTrigger.h"

#include <algorithm>

#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/System/GEMP.h"
#include "engine/assets/FieldVisitor.h"

void StorageCollectionProgressionTrigger::StorageFullnessEventDependency::Fields(
    engine::FieldVisitor& v) {
  v.Field("PredicatFullness", PredicatFullness);
  v.Field("ProgressionType", ProgressionType);
}

void StorageCollectionProgressionTrigger::Fields(engine::FieldVisitor& v) {
  v.Field("_lookingStorages", _lookingStorages);
  v.Field("_storageFullnessDependencyStateDependencyList",
          _storageFullnessDependencyStateDependencyList);
}

void StorageCollectionProgressionTrigger::OnCreate() {
  // emplace keeps the first entry for a fullness value and ignores later ones with the same value.
  for (const StorageFullnessEventDependency& entry : _storageFullnessDependencyStateDependencyList)
    _fullnessDependencys.emplace(entry.PredicatFullness, entry);
}

void StorageCollectionProgressionTrigger::OnUpdate() {
  if (_eventSended || !AllFull()) return;
  // Set before emitting, so code reached from Emit already sees EventSended() as true.
  _eventSended = true;
  GEMP::Emit(IslandProgression_Message(IslandProgression_Message::ProgressionType::TrashCollected));
}

// True for an empty list as well, since all_of finds no storage that fails.
bool StorageCollectionProgressionTrigger::AllFull() const {
  // A storage that has left the scene no longer holds anything.
  return std::ranges::all_of(_lookingStorages, [](const engine::Ref<StorageBase>& storage) {
    return storage && storage->IsFull();
  });
}
