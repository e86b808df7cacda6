/*
 * Books payments against the InvestEntityData on the same object and opens the target entity when
 * the debt is settled. UpdateResource lowers the remaining amount, while CheckComplete requires
 * both an empty debt and a FlyObjectsCount of zero.
 */
#include "Scripts/Components/Unlock/UnlockingByResource.h"

#include <algorithm>
#include <string>

#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/System/LogSystem.h"
#include "engine/core/SceneObject.h"

void UnlockingByResource::OnCreate() {
  _unlockEntityData = GetComponent<InvestEntityData>();
  if (!_unlockEntityData)
    LogSystem::Log(std::string("No InvestEntityData on ").append(GetSceneObject().Name()),
                   LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Warning);
}

int32_t UnlockingByResource::Owed(ResourceType kind) const {
  // Reads the investment without a null check, so callers must test it first, as UpdateResource
  // does.
  for (const auto& entry : _unlockEntityData->RemainingInvestList())
    if (entry && entry->Type == kind) return entry->Count;
  return 0;
}

void UnlockingByResource::UpdateResource(ResourceType kind, int32_t change) {
  InvestEntityData* investment = _unlockEntityData.Get();
  if (!investment || !investment->HasResource(kind)) return;
  // With 5 owed, a change of 8 takes 5 and a change of -3 takes 0. The inner max keeps the upper
  // bound from dropping below 0, which std::clamp does not allow.
  investment->SubtractResource(kind, std::clamp(change, 0, std::max(0, Owed(kind))));
}

void UnlockingByResource::CheckComplete() {
  InvestEntityData* investment = _unlockEntityData.Get();
  if (!investment || FlyObjectsCount != 0 || !investment->LeftInvestCountIsEmpty()) return;
  // Listeners are told before the state changes to Open.
  LastNeadedResourceReachedGoal.Invoke();
  if (EntityData* opened = investment->InvestedEntityData.Get())
    opened->ChangeState(UnlockState::Open);
}
