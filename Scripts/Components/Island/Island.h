#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Manager/DesignAnalyticLevel.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
}  // namespace engine
class FactoryHider;
class ResidentView;

// One island of the level's chain. It rises when the island before it is finished, with its
// bridge, and opens its entry side; when its own condition is met it opens its exit side,
// credits its eco points and plays its end: residents cheer, factories fold away, fireworks,
// then the next island rises. While the level is still loading (a start replaying what the
// saved states already completed) all of that happens at once, with no fireworks and no
// analytics.
class Island : public engine::Component, public virtual ILoadingComplete {
 public:
  engine::Event<> OnAppear;
  // Raised when the island is finished during play, with the eco points it gave.
  engine::Event<int32_t> OnFinished;

  ~Island() override;

  void Fields(engine::FieldVisitor& v) override;

  void I_LoadingComplete(Payload* data) override;

  // The island's 1-based place in the chain.
  void Init(int32_t number) { _levelNumber = number; }
  void Appear();
  // nextIsland may be null after the last island.
  void FinishClean(Island* nextIsland);
  // Takes the island and its bridge out of the scene.
  void Hide();

  int32_t LevelNumber() const { return _levelNumber; }
  // Where a character starts on this island: its StartPoint, else the island's own position.
  glm::vec3 StartPosition() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  enum class Side { Entry, Exit };

  void CollectResidents();
  void OpenSide(Side side);
  void SendLevelEvent(DesignAnalyticLevel::OutcomeType outcome) const;
  void SetState(engine::Animator* animator, int32_t state);
  engine::Routine Rise();
  engine::Routine EndFlow(engine::Ref<Island> next);
  void CheerResidents();
  void HideFactories();
  void LaunchFireworks();

  int32_t _ecoPointsForComplete = 0;
  engine::Ref<engine::Animator> BridgeAnimator;
  engine::Ref<engine::Animator> IslandAnimator;
  int32_t _levelNumber = 0;
  std::vector<engine::Ref<engine::SceneObject>> _outputColliders;
  std::vector<engine::Ref<engine::SceneObject>> _inputColliders;
  engine::Ref<engine::SceneObject> CollidersParent;
  engine::Ref<engine::SceneObject> StartPoint;
  std::vector<engine::Ref<ResidentView>> _residentViewList;
  std::vector<engine::Ref<FactoryHider>> _factoryToHideList;
  engine::Ref<engine::ParticleSystem> _particles;
  int32_t _minSadDelay = 5;
  int32_t _maxSadDelay = 10;
  float _delayBeforeResidentHappy = 0.5f;
  float _delayBeforeFactoryHide = 0.5f;
  float _delayBeforeNextIsland = 0.0f;
  float _delayBeforeFireworks = 0.5f;
  bool _isLoadingComplete = false;
};
