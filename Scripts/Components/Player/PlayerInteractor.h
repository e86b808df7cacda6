#pragma once

#include <memory>
#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Collider;
class Path;
}  // namespace engine
class AnimationEventListener;
class EntityHealth;
class IEntityMediator;
class InteractableAreaBase;
class TimerSkipGamePause;

// The character at work: it works every area it stands in, and while a swing's active part
// plays it sweeps a ray along the swing path and works each area the ray meets, once per swing.
// Clip event 0 starts the sweep, event 1 ends the swing. The character turns to the area that
// asked for the swing, and the sweep keeps up with the clip at any frame rate, so a swing at a
// target in reach meets it from any side.
class PlayerInteractor : public engine::Component,
                         public virtual IGamePause,
                         public virtual IPlayerCompleteLevel,
                         public virtual IPlayerPunchAnimation_Start {
 public:
  static constexpr int kSwingActiveEvent = 0;
  static constexpr int kSwingEndEvent = 1;

  engine::Event<> OnInteractStart;
  engine::Event<> OnInteractEnd;
  // From the punch's announcement to the end of the swing.
  bool IsInteracting = false;

  PlayerInteractor();
  ~PlayerInteractor() override;

  void Fields(engine::FieldVisitor& v) override;

  // Ends any swing; called on respawn.
  void Reset();

  void I_GamePause(Payload* data) override;
  void I_PlayerCompleteLevel(Payload* data) override;
  void I_PlayerPunchAnimation_Start(Payload* data) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override { TouchArea(other); }
  void OnTriggerStay(engine::Collider& other) override { TouchArea(other); }

 private:
  void TouchArea(engine::Collider& other);
  void OnAnimationEvent(int id);
  void BeginSweep();
  void SweepSteps();
  void SweepStep();
  void FaceSwingTarget() const;
  void EndSwing();

  IEntityMediator* _mediator = nullptr;
  engine::Ref<EntityHealth> _health;
  engine::Ref<engine::Path> _pathCreator;
  engine::Ref<engine::Collider> SelfInteractorColider;
  engine::Ref<::AnimationEventListener> AnimationEventListener;
  std::unique_ptr<TimerSkipGamePause> _delayTimer;
  std::vector<engine::Ref<InteractableAreaBase>> _interactWithList;
  // The area being touched while it is asked to work, and the last one that started a swing.
  InteractableAreaBase* _touching = nullptr;
  engine::Ref<InteractableAreaBase> _swingTarget;
  std::vector<engine::RaycastHit> _hits;
  bool _interacting = false;
  bool _isAlive = true;
  float _interactAnimationFramesCount = 8.0f;
  float _currentAnimationFrame = 0.0f;
  bool _isPause = false;
  int _eventsSubscription = 0;
  int _dieSubscription = 0;
  int _respawnSubscription = 0;
  int _raycastAreaMask = 0;
};
