/*
 * Drives a building's animator from a count of finished stages. OnCreate hooks each stage's goal
 * event, OnStart sets the count from the stages' states, and after that ChangeState raises it by
 * one per event.
 */
#include "Scripts/Components/Building/BuildCell.h"

#include <algorithm>
#include <string>

#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/UnlockingByResource.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldVisitor.h"

void BuildCell::Fields(engine::FieldVisitor& v) {
  v.Field("InvestEntityDataList", InvestEntityDataList, [this] {
    return InvestEntityDataList.empty() ? std::string("a building needs at least one stage")
                                        : std::string();
  });
  v.Field("EntityDataSaveList", EntityDataSaveList);
  v.Field("BuildingAnimator", BuildingAnimator);
}

void BuildCell::OnCreate() {
  // A missing stage still pushes a 0, which keeps _stageHandlers[i] matched to
  // InvestEntityDataList[i] for the removal in OnDestroy.
  for (const engine::Ref<UnlockingByResource>& stage : InvestEntityDataList)
    _stageHandlers.push_back(
        stage ? stage->LastNeadedResourceReachedGoal.Add([this] { ChangeState(); }) : 0);
}

void BuildCell::OnStart() {
  // Counts open stages wherever they stand in the list: open, not open, open gives 2.
  _buildState = static_cast<int32_t>(std::count_if(
      EntityDataSaveList.begin(), EntityDataSaveList.end(),
      [](const auto& stage) { return stage && stage->CurrentData->State == UnlockState::Open; }));
  ShowState();
}

void BuildCell::ChangeState() {
  ++_buildState;
  ShowState();
}

void BuildCell::ShowState() {
  if (engine::Animator* animator = BuildingAnimator.Get())
    animator->SetInteger("State", _buildState);
}

void BuildCell::OnDestroy() {
  // Bounded by both lists, since the stage list is public and its length may have changed since
  // OnCreate.
  for (size_t i = 0; i < InvestEntityDataList.size() && i < _stageHandlers.size(); ++i)
    if (UnlockingByResource* stage = InvestEntityDataList[i].Get())
      stage->LastNeadedResourceReachedGoal.Remove(_stageHandlers[i]);
  _stageHandlers.clear();
}
