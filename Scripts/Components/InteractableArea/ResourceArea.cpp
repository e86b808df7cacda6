#include "Scripts/Components/InteractableArea/ResourceArea.h"

#include <string>

#include "Scripts/Components/InteractableArea/StartInteractingArea.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/Utils/CommonUtils.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

void ResourceArea::Fields(engine::FieldVisitor& v) {
  InteractableAreaBase::Fields(v);
  v.Field("ResourceAnimator", ResourceAnimator);
  v.Field("StartInteractingArea", StartInteractingArea);
  v.Field("ResourceByHit", ResourceByHit);
  v.Field("PopUpPivot", PopUpPivot);
  // A count the hits never reach leaves the tree standing for good.
  v.Field("HitToDestroy", HitToDestroy, [this] {
    return HitToDestroy > 0 ? std::string()
                            : "must be 1 or more, got " + std::to_string(HitToDestroy);
  });
  v.Field("RestoreTime", RestoreTime);
}

void ResourceArea::OnCreate() {
  VibroOnInteract = true;
  // Both are scene references the object needs, but a tree without them can still be cut.
  std::string missing;
  if (!ResourceAnimator) missing = "ResourceAnimator";
  if (!StartInteractingArea)
    missing += std::string(missing.empty() ? "" : " and no ") + "StartInteractingArea";
  if (!missing.empty())
    LogSystem::Log("ResourceArea on " + GetSceneObject().Name() + " has no " + missing +
                       "; it is worked without",
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
}

bool ResourceArea::TryInteract() {
  if (!InteractableAreaBase::TryInteract()) {
    TellIfTooWeak();
    return false;
  }
  ++_hittedTimes;
  const engine::SceneObject* pivot = PopUpPivot.Get();
  GameUtils::CreateResourcePopUp((pivot ? pivot->GetTransform() : GetTransform()).Position(),
                                 ResourceByHit.Type);
  SetState(_hittedTimes);
  if (engine::Animator* animator = ResourceAnimator.Get()) animator->SetTrigger("Action");
  return true;
}

// The right kind of tool at too low a level: the player is told what it takes. Another kind
// (an axe swung at a tree that grazes a rock) is not a try at this object.
void ResourceArea::TellIfTooWeak() {
  const IEntityMediator* mediator = EntityMediator();
  ::StartInteractingArea* start = StartInteractingArea.Get();
  if (!mediator || !start) return;
  const EquipmentData& tool = mediator->CurrentEquipment();
  if (HasFlag(_interactingMask, tool.Type) && tool.Level < _equipmentLevel)
    start->TellTooWeak(tool.Type, _equipmentLevel);
}

void ResourceArea::CompleteInteract() {
  if (_outOfPlay) return;
  // With HitToDestroy 4, the completions after hits 1 to 3 only free the area for another strike;
  // the one after hit 4 clears it.
  if (_hittedTimes == HitToDestroy) {
    TakeOutOfPlay();
    return;
  }
  _interacting = false;
  if (::StartInteractingArea* start = StartInteractingArea.Get()) start->CompleteInteract();
}

void ResourceArea::TakeOutOfPlay() {
  _outOfPlay = true;
  SetState(2);
  SetActiveAllColliders(false);
  if (::StartInteractingArea* start = StartInteractingArea.Get()) start->DisableInteracting();
  CommonUtils::Delay(*this, static_cast<float>(RestoreTime), [this] { Restore(); });
  // Raised last, so listeners that ask IsOutOfPlay get true.
  OnCleared.Invoke();
}

void ResourceArea::Restore() {
  _outOfPlay = false;
  _hittedTimes = 0;
  SetState(0);
  SetActiveAllColliders(true);
  _interacting = false;
  // Lifts the hold that DisableInteracting placed; without this the start area would order no more
  // swings.
  if (::StartInteractingArea* start = StartInteractingArea.Get()) start->CompleteInteract();
  OnRestored.Invoke();
}

void ResourceArea::SetState(int32_t state) const {
  if (engine::Animator* animator = ResourceAnimator.Get()) animator->SetInteger("State", state);
}
