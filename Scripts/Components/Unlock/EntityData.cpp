#include "Scripts/Components/Unlock/EntityData.h"

#include <string>

#include "Scripts/Manager/Data/SavedState.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

namespace {

// The scene's form of the record: the state by name or number, one of the three, so that a
// wrong one fails the template's load. The progress file's own form (EntityDataType) is read
// leniently instead, as a bad saved state must not cost the whole file.
// How deep the state changes under way are nested (a change's listeners change others by their
// rules), and whether one of them asked for the progress file to be written.
int changesUnderWay = 0;
bool saveAsked = false;

struct SceneRecord {
  EntityDataType& record;

  void Fields(engine::FieldVisitor& v) {
    v.Field("Hash", record.Hash);
    v.Field("State", record.State);
  }
};

}  // namespace

void EntityData::Fields(engine::FieldVisitor& v) {
  SceneRecord scene{*CurrentData};
  v.Field("CurrentData", scene);
}

void EntityData::OnCreate() {
  Init();
  ChangeState(CurrentData->State);
}

void EntityData::Init() {
  PlayerPrefsDataObject* save = DataManager::PlayerData();
  CurrentData = SavedState::Bind(save ? &save->EntityDataList : nullptr, CurrentData->Hash,
                                 CurrentData, GetSceneObject().Name());
}

void EntityData::ChangeState(UnlockState newState) {
  ++changesUnderWay;
  if (CurrentData->State != newState) DataManager::SaveSoon();
  CurrentData->State = newState;
  OnChangeState.Invoke(newState);
  if (--changesUnderWay > 0 || !saveAsked) return;
  saveAsked = false;
  DataManager::SavePlayerPrefs();
}

void EntityData::SaveWhenSettled() {
  if (changesUnderWay > 0)
    saveAsked = true;
  else
    DataManager::SavePlayerPrefs();
}
