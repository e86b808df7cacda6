/*
 * Does two separate jobs on one set of invest data: it pays a reward when the state becomes Open,
 * and it hands out the remaining cost in portions. The reward rests on the handler and _added, the
 * portions on _resourceToGive, which OnStart fills and GiveNeadedResourceToCollect drains.
 */
#include "Scripts/Components/Unlock/Decoration.h"

#include <algorithm>
#include <memory>

#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

Decoration::~Decoration() = default;

void Decoration::Fields(engine::FieldVisitor& v) {
  v.Field("_resourceToAdd", _resourceToAdd);
  v.Field("_investData", _investData);
  v.Field("_buildPivot", _buildPivot);
}

void Decoration::OnStart() {
  ::InvestEntityData* invest = _investData.Get();
  EntityData* data = invest ? invest->InvestedEntityData.Get() : nullptr;
  if (!data) {
    LogSystem::LogMissingSetting("Decoration", GetSceneObject().Name(),
                                 "_investData with its InvestedEntityData");
    return;
  }
  _listened = data;
  _handler = data->OnChangeState.Add([this](UnlockState state) {
    if (state != UnlockState::Open || _added) return;
    ResourceManager::AddResourceByType(_resourceToAdd, false);
    _added = true;
  });
  // A decoration that is already open counts as rewarded, so announcing Open again adds nothing.
  _added = data->CurrentData->State == UnlockState::Open;
  // Each entry is copied, because giving lowers Count and must not change the invest data's own
  // entries.
  for (const auto& entry : invest->RemainingInvestList())
    if (entry) _resourceToGive.push_back(std::make_shared<PlayerResourceType>(*entry));
}

void Decoration::OnDestroy() {
  if (EntityData* data = _listened.Get()) data->OnChangeState.Remove(_handler);
}

// With 5 left and a copasity of 3, the first call gives 3, the second gives 2 and drops the entry,
// and the third starts on the next kind.
PlayerResourceType Decoration::GiveNeadedResourceToCollect(int32_t copasity) {
  if (_resourceToGive.empty()) return {};
  PlayerResourceType& first = *_resourceToGive.front();
  const PlayerResourceType given(first.Type, std::min(first.Count, copasity));
  first.Count -= given.Count;
  if (first.Count == 0) _resourceToGive.erase(_resourceToGive.begin());
  return given;
}
