#include "Scripts/Components/Unlock/InvestEntityData1.h"

#include <string>

#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Manager/Data/SavedState.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "engine/core/SceneObject.h"

void InvestEntityData1::OnStart() {
  Init();
}

void InvestEntityData1::Init() {
  // The hash is the invested EntityData's, which reports an empty one itself.
  const std::string hash = InvestedHash();
  PlayerPrefsDataObject* save =
      hash.empty() && InvestedEntityData.Get() ? nullptr : DataManager::PlayerData();
  _currentData = SavedState::Bind(save ? &save->UnlockEntityDataList : nullptr, hash, Data,
                                  GetSceneObject().Name());
  GroupAnimations();
}
