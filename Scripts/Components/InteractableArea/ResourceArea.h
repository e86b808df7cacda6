#pragma once

#include <cstdint>

#include "Scripts/Components/InteractableArea/InteractableAreaBase.h"
#include "Scripts/Interfaces/PlayerResourceType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine
class StartInteractingArea;

// A tree or a rock: each accepted strike counts a hit and plays it (animator "State" = the hit
// count, trigger "Action"), and the area stays busy until the swing ends. The swing that lands
// hit HitToDestroy takes the object out of play ("State" 2, colliders and start area off) for
// RestoreTime seconds; then it comes back ("State" 0) with no hits.
class ResourceArea : public InteractableAreaBase {
 public:
  engine::Ref<engine::Animator> ResourceAnimator;
  // The companion that has the character swing at this object.
  engine::Ref<::StartInteractingArea> StartInteractingArea;
  // Shown in a hit's pop-up; a hit itself gives nothing.
  PlayerResourceType ResourceByHit;
  engine::Ref<engine::SceneObject> PopUpPivot;
  int32_t HitToDestroy = 4;
  // Seconds.
  int32_t RestoreTime = 5;
  // Raised when the last hit takes the object out of play and when it is back, so what it drops
  // and how it looks cleared can follow.
  engine::Event<> OnCleared;
  engine::Event<> OnRestored;

  void Fields(engine::FieldVisitor& v) override;
  void CompleteInteract() override;

  int32_t HittedTimes() const { return _hittedTimes; }
  bool IsOutOfPlay() const { return _outOfPlay; }

 protected:
  void OnCreate() override;
  bool TryInteract() override;

 private:
  void TellIfTooWeak();
  void TakeOutOfPlay();
  void Restore();
  void SetState(int32_t state) const;

  int32_t _hittedTimes = 0;
  // From the last hit's completion to the restoration: a second completion in between (the
  // swing met the object through two of its volumes) must not clear it twice.
  bool _outOfPlay = false;
};
