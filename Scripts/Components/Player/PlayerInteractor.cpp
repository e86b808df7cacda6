#include "Scripts/Components/Player/PlayerInteractor.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "Scripts/Components/AnimationEventListener.h"
#include "Scripts/Components/Character/EntityHealth.h"
#include "Scripts/Components/Character/IEntityMediator.h"
#include "Scripts/Components/InteractableArea/InteractableAreaBase.h"
#include "Scripts/Interfaces/Messages/FlowMessages.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/System/TimerSkipGamePause.h"
#include "engine/animation/Path.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

// The header only forward-declares the timer, so the constructor and destructor are defined here,
// where its full type is known to the unique_ptr.
PlayerInteractor::PlayerInteractor() : _delayTimer(std::make_unique<TimerSkipGamePause>()) {}

PlayerInteractor::~PlayerInteractor() = default;

void PlayerInteractor::Fields(engine::FieldVisitor& v) {
  v.Field("_pathCreator", _pathCreator);
  v.Field("SelfInteractorColider", SelfInteractorColider);
  v.Field("AnimationEventListener", AnimationEventListener);
  v.Field("_interactAnimationFramesCount", _interactAnimationFramesCount);
}

void PlayerInteractor::OnCreate() {
  if (!_pathCreator)
    LogSystem::LogMissingSetting("PlayerInteractor", GetSceneObject().Name(), "_pathCreator");
  _delayTimer->Subscribe();
  _health = GetComponentInParent<EntityHealth>();
  if (EntityHealth* health = _health.Get()) {
    _dieSubscription = health->OnDie.Add([this] { _isAlive = false; });
    // Death leaves _interacting as it was. Clearing it before reviving keeps a swing cut short by
    // death from going on sweeping.
    _respawnSubscription = health->OnRespawn.Add([this] {
      _interacting = false;
      _isAlive = true;
    });
  }
  _mediator = GetComponentInParent<IEntityMediator>();
  // The member has the same name as its type, so the type needs the leading colons.
  if (::AnimationEventListener* events = AnimationEventListener.Get())
    _eventsSubscription = events->Subscribe([this](int id) { OnAnimationEvent(id); });
  // Turns the layer's number into a bit mask: layer 6 would give 64. If the layer does not exist,
  // the mask stays 0.
  if (const auto layer = engine::Layers::NameToLayer("RaycastArea")) _raycastAreaMask = 1 << *layer;
  GEMP::AddAllInterfaceListeners(this);
}

void PlayerInteractor::OnStart() {
  _interactWithList.clear();
}

void PlayerInteractor::OnDestroy() {
  _delayTimer->Unsubscribe();
  if (::AnimationEventListener* events = AnimationEventListener.Get())
    events->Unsubscribe(_eventsSubscription);
  if (EntityHealth* health = _health.Get()) {
    health->OnDie.Remove(_dieSubscription);
    health->OnRespawn.Remove(_respawnSubscription);
  }
  GEMP::RemoveAllInterfaceListeners(this);
}

void PlayerInteractor::Reset() {
  _interacting = false;
  _currentAnimationFrame = 0.0f;
}

void PlayerInteractor::TouchArea(engine::Collider& other) {
  if (!_isAlive || _isPause || !_mediator || &other == SelfInteractorColider.Get()) return;
  auto* area = other.GetComponent<InteractableAreaBase>();
  if (!area) return;
  _touching = area;
  area->Interact(*_mediator);
  _touching = nullptr;
}

void PlayerInteractor::OnAnimationEvent(int id) {
  if (id == kSwingActiveEvent) BeginSweep();
  if (id == kSwingEndEvent) EndSwing();
}

// Also stops the delay that the previous EndSwing started, so it cannot run on into this swing.
void PlayerInteractor::BeginSweep() {
  _interacting = true;
  OnInteractStart.Invoke();
  _delayTimer->StopTimer();
}

// The clip's active part lasts the same time at any frame rate; at 60 frames a second it spans
// more frames than the sweep, at 15 only three. Each frame sweeps as many of the path's samples
// as the time it stood for, so a slow frame rate does not leave the far end of the arc unswept.
constexpr float kSweepSamplesPerSecond = 60.0f;

void PlayerInteractor::OnUpdate() {
  if (_isAlive && _interacting) SweepSteps();
}

void PlayerInteractor::SweepSteps() {
  const long samples = std::lround(engine::Time::DeltaTime() * kSweepSamplesPerSecond);
  for (long i = 0; i < std::max(1L, samples); ++i) SweepStep();
}

// Standing in a tree's area with it behind or beside the character would swing at the air.
void PlayerInteractor::FaceSwingTarget() const {
  const InteractableAreaBase* target = _swingTarget.Get();
  if (!target || !_mediator) return;
  engine::Transform& character = _mediator->transform();
  const glm::vec3 from = character.Position();
  const glm::vec3 to = target->GetTransform().Position();
  const glm::vec3 facing{to.x - from.x, 0.0f, to.z - from.z};
  if (!engine::IsNearlyZero(facing)) character.SetRotation(engine::LookRotation(facing));
}

// The ray turns with the swing: from the character toward the point of the path the swing has
// reached, level, at the path's height plus a metre, so low targets are met too.
void PlayerInteractor::SweepStep() {
  engine::Path* path = _pathCreator.Get();
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  if (!path || !base || !_mediator) return;
  FaceSwingTarget();
  const float t = 1.0f - _currentAnimationFrame / _interactAnimationFramesCount;
  const glm::vec3 point = path->PointAtFraction(std::clamp(t, 0.0f, 1.0f));
  const glm::vec3 character = GetTransform().Position();
  const glm::vec3 origin(character.x, point.y + 1.0f, character.z);
  const glm::vec3 flat(point.x - character.x, 0.0f, point.z - character.z);
  _currentAnimationFrame += 1.0f;
  if (glm::length(flat) <= 0.0f) return;
  auto& physics = engine::Engine::Current().Service<engine::PhysicsWorld>();
  _hits =
      physics.RaycastAll(origin, glm::normalize(flat), base->PlayerInteractRange, _raycastAreaMask);
  for (const engine::RaycastHit& hit : _hits) {
    auto* area = hit.collider->GetComponent<InteractableAreaBase>();
    if (!area) continue;
    const bool met = std::any_of(_interactWithList.begin(), _interactWithList.end(),
                                 [area](const auto& known) { return known.Get() == area; });
    if (met) continue;
    _interactWithList.emplace_back(area);
    area->Interact(*_mediator);
  }
}

void PlayerInteractor::EndSwing() {
  // A frame long enough to hold the whole active part still sweeps all of it.
  if (_isAlive && _interacting) {
    const auto left =
        static_cast<int>(std::ceil(_interactAnimationFramesCount - _currentAnimationFrame));
    for (int step = 0; step < left; ++step) SweepStep();
  }
  _interacting = false;
  _currentAnimationFrame = 0.0f;
  OnInteractEnd.Invoke();
  // An area completed here may destroy others; each is asked as it stands.
  const auto met = std::move(_interactWithList);
  _interactWithList.clear();
  for (const auto& area : met)
    if (area) area->CompleteInteract();
  IsInteracting = false;
  if (_mediator) _mediator->ClearHand();
  if (const BaseDataScriptableObject* base = DataManager::BaseDataSO()) {
    _delayTimer->SetTimer(base->DelayBeforeClearingInteraction);
    _delayTimer->StartTimer();
  }
}

// The flag holds back TouchArea; SweepStep does not consult it.
void PlayerInteractor::I_GamePause(Payload* data) {
  if (const auto* m = As<GamePause_Message>(data)) _isPause = m->IsPaused;
}

// Shares the pause flag, so touching stays off until a GamePause message says the game is no
// longer paused.
void PlayerInteractor::I_PlayerCompleteLevel(Payload*) {
  _isPause = true;
}

void PlayerInteractor::I_PlayerPunchAnimation_Start(Payload*) {
  IsInteracting = true;
  if (_touching) _swingTarget = _touching;
}
