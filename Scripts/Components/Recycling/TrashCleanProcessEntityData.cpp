/*
 * Binds a cleaning process's hit counter to the player's saved record at start, then announces the
 * count. The hash comes from BaseEntityData; without that reference nothing is bound, OnLoad stays
 * silent and the current record remains the scene's Data.
 */
#include "Scripts/Components/Recycling/TrashCleanProcessEntityData.h"

#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Manager/Data/SavedState.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

void TrashCleanProcessEntityData::Fields(engine::FieldVisitor& v) {
  v.Field("BaseEntityData", BaseEntityData);
  v.Field("Data", *Data);
}

void TrashCleanProcessEntityData::OnStart() {
  const EntityData* base = BaseEntityData.Get();
  if (!base) {
    LogSystem::LogMissingSetting("TrashCleanProcessEntityData", GetSceneObject().Name(),
                                 "BaseEntityData");
    return;
  }
  // An empty hash is the EntityData's, which has said so already.
  const std::string& hash = base->CurrentData->Hash;
  // With an empty hash or no save, Bind gets a null list, and OnLoad is still raised afterwards.
  PlayerPrefsDataObject* save = hash.empty() ? nullptr : DataManager::PlayerData();
  _currentData = SavedState::Bind(save ? &save->TrashCleanProcessEntityDataList : nullptr, hash,
                                  Data, GetSceneObject().Name());
  OnLoad.Invoke(_currentData->HittedCount);
}
