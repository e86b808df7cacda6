/*
 * Compares what is left of a kind with that kind's thresholds and raises the matching stages, once
 * for each remaining entry at creation and again after a payment. The record must be bound and the
 * thresholds grouped first, as the comparison reads both.
 */
#include "Scripts/Components/Unlock/InvestEntityData.h"

#include <algorithm>
#include <limits>

void InvestEntityData::OnCreate() {
  InvestRecord::OnCreate();
  Init();
  // Copied first: a stage listener may not change the list under the walk, but it is cheap.
  const ResourceAmountList remaining = RemainingInvestList();
  for (const auto& entry : remaining)
    if (entry) UpdateAnimationByProgres(entry->Type);
}

void InvestEntityData::Init() {
  BindSavedRecord();
  GroupAnimations();
}

void InvestEntityData::SubtractResource(const PlayerResourceType& resource) {
  SubtractResource(resource.Type, resource.Count);
}

void InvestEntityData::UpdateAnimationByProgres(ResourceType type) {
  const auto stages = InvestAnimations.find(type);
  if (stages == InvestAnimations.end()) return;
  const ResourceAmountList& list = RemainingInvestList();
  const auto entry = std::find_if(list.begin(), list.end(),
                                  [type](const auto& e) { return e && e->Type == type; });
  if (entry == list.end()) return;
  const int32_t remaining = (*entry)->Count;
  int32_t lowestTaken = std::numeric_limits<int32_t>::max();
  for (const InvestAnimation& stage : stages->second) {
    // With 4 remaining, thresholds listed 10, 5, 3 announce 10 and then 5; listed 3, 5, 10 they
    // announce 5 alone. A threshold equal to the remaining count is not yet reached.
    if (stage.Count <= remaining || stage.Count >= lowestTaken) continue;
    lowestTaken = stage.Count;
    AnimationStateChange.Invoke(stage.AnimationState);
  }
}
