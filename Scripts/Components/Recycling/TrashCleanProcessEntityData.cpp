/*
 * Binds a cleaning process to its hit record and announces the stored count once at start, so a
 * listener has to subscribe to OnLoad before then.
 */
#include "Scripts/Components/Recycling/TrashCleanProcessEntityData.h"

#include "Scripts/Components/Unlock/EntityData.h"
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
  // Without the base object there is no key to look up: the component keeps working on its own
  // Data and OnLoad is not sent.
  if (!base) {
    LogSystem::LogMissingSetting("TrashCleanProcessEntityData", GetSceneObject().Name(),
                                 "BaseEntityData");
    return;
  }
  PlayerPrefsDataObject* save = DataManager::PlayerData();
  _currentData =
      save ? save->TrashCleanProcessEntityDataList.FindOrAdd(base->CurrentData->Hash, Data) : Data;
  OnLoad.Invoke(_currentData->HittedCount);
}
