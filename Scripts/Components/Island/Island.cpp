/*
 * Runs one island of a chain from its rise to its clean finish. Appear shows it and opens its
 * entry; FinishClean opens the exit, pays the reward and leads on to the next island's Appear.
 * Both split on _isLoadingComplete: until I_LoadingComplete sets it, saved progress is replayed at
 * once, without waits, events or reward, and afterwards the same steps run as timed routines. The
 * residents and factories those steps act on are gathered once, in OnCreate.
 */
#include "Scripts/Components/Island/Island.h"

#include <string>

#include "Scripts/Components/Island/FactoryHider.h"
#include "Scripts/Components/Resident/ResidentView.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/DesignAnalyticLevel.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/Utils/CommonUtils.h"
#include "Scripts/Utils/VibrationUtils.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"

namespace {

// The bridge is shown first; the island follows a moment later, as if pulled up by it.
constexpr float kRiseAfterBridge = 0.2f;
// Values for an animator's "State". Shown goes to the bridge, Rising and Risen to the island, so
// the two that share 1 never meet on one animator's call.
constexpr int32_t kStateShown = 1;
constexpr int32_t kStateRising = 1;
constexpr int32_t kStateRisen = 2;

// The fireworks' rumble: ten light taps in quick succession, just after the first burst.
constexpr float kFireworksTapInterval = 0.01f;
constexpr int32_t kFireworksTaps = 10;
constexpr float kFireworksTapDelay = 0.1f;

// Counts 1, 2, ..., count, 1, 2, ... over the views; a table without any counts as one.
int32_t CycledState(size_t index, int32_t count) {
  // With a count of 3, indices 0, 1, 2, 3 give 1, 2, 3, 1. The test for a positive count also
  // keeps the modulo from dividing by zero.
  return count > 0 ? static_cast<int32_t>(index % static_cast<size_t>(count)) + 1 : 1;
}

}  // namespace

Island::~Island() = default;

void Island::Fields(engine::FieldVisitor& v) {
  v.Field("_ecoPointsForComplete", _ecoPointsForComplete);
  v.Field("BridgeAnimator", BridgeAnimator);
  v.Field("IslandAnimator", IslandAnimator);
  v.Field("_outputColliders", _outputColliders);
  v.Field("_inputColliders", _inputColliders);
  v.Field("CollidersParent", CollidersParent);
  v.Field("StartPoint", StartPoint);
  v.Field("_particles", _particles);
  v.Field("_minSadDelay", _minSadDelay);
  v.Field("_maxSadDelay", _maxSadDelay);
  v.Field("_delayBeforeResidentHappy", _delayBeforeResidentHappy);
  v.Field("_delayBeforeFactoryHide", _delayBeforeFactoryHide);
  v.Field("_delayBeforeNextIsland", _delayBeforeNextIsland);
  v.Field("_delayBeforeFireworks", _delayBeforeFireworks);
}

glm::vec3 Island::StartPosition() const {
  const engine::SceneObject* point = StartPoint.Get();
  return (point ? point : &GetSceneObject())->GetTransform().Position();
}

void Island::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
  for (FactoryHider* factory : GetComponentsInChildren<FactoryHider>(true))
    _factoryToHideList.emplace_back(factory);
  CollectResidents();
}

void Island::CollectResidents() {
  for (ResidentView* view : GetComponentsInChildren<ResidentView>(true))
    _residentViewList.emplace_back(view);
  if (_residentViewList.empty()) return;
  // Each view sulks on a delay of its own, so the island's residents do not all sigh at once.
  const std::vector<float> sadDelays = CommonUtils::GetUnicRandomList(
      _minSadDelay, _maxSadDelay, static_cast<int32_t>(_residentViewList.size()));
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  const int32_t happyCount = base ? base->HappyAnimationCount : 1;
  const int32_t sadCount = base ? base->SadAnimationCount : 1;
  for (size_t i = 0; i < _residentViewList.size(); ++i) {
    // The modulo covers a list shorter than the residents: three delays for five views are used as
    // 0, 1, 2, 0, 1. An empty list falls back to the minimum.
    const float delay =
        sadDelays.empty() ? static_cast<float>(_minSadDelay) : sadDelays[i % sadDelays.size()];
    _residentViewList[i]->InitEmotion(delay, CycledState(i, happyCount), CycledState(i, sadCount));
  }
}

void Island::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

// The first island's start is reported here rather than when the island starts, so that no
// analytics leave while the title screen still covers the level.
void Island::I_LoadingComplete(Payload*) {
  _isLoadingComplete = true;
  PlayerPrefsDataObject* record = DataManager::PlayerData();
  if (_levelNumber != 1 || !record || record->FirstIslandEventSend) return;
  // Set before the send, which writes the save file.
  record->FirstIslandEventSend = true;
  SendLevelEvent(DesignAnalyticLevel::OutcomeType::Start);
}

void Island::Appear() {
  // A replayed island stands risen straight away. It skips the routine, so neither OnAppear nor a
  // start event comes from it.
  if (!_isLoadingComplete) {
    SetState(BridgeAnimator.Get(), kStateShown);
    SetState(IslandAnimator.Get(), kStateRisen);
    OpenSide(Side::Entry);
    return;
  }
  LogSystem::Log(std::string("compleate ").append(GetSceneObject().Name()),
                 LogSystem::LogImportance::unimportant, LogSystem::NotificationType::Log);
  SendLevelEvent(DesignAnalyticLevel::OutcomeType::Start);
  SetState(BridgeAnimator.Get(), kStateShown);
  StartRoutine(Rise());
}

engine::Routine Island::Rise() {
  co_await engine::Seconds(kRiseAfterBridge);
  SetState(IslandAnimator.Get(), kStateRising);
  // The entry opens only as the island starts to rise, 0.2 seconds after the bridge, so it is not
  // open while there is nothing to step onto.
  OpenSide(Side::Entry);
  OnAppear.Invoke();
}

void Island::FinishClean(Island* nextIsland) {
  // Done ahead of the split, so the way out is open at once on both paths and does not wait for
  // the celebration.
  OpenSide(Side::Exit);
  if (!_isLoadingComplete) {
    // A replay of what the save already holds: its eco points are in the saved ledger.
    CheerResidents();
    HideFactories();
    if (nextIsland) nextIsland->Appear();
    return;
  }
  // Paid before the routine starts, so an island destroyed during the celebration has already
  // given its points.
  ResourceManager::AddResourceByType(ResourceType::ECO_POINT, _ecoPointsForComplete, false);
  SendLevelEvent(DesignAnalyticLevel::OutcomeType::Complete);
  OnFinished.Invoke(_ecoPointsForComplete);
  StartRoutine(EndFlow(engine::Ref<Island>(nextIsland)));
}

// The waits add up: delays of 1, 2, 1 and 3 seconds bring the next island 7 seconds after the
// finish. The next island is held as a Ref because it may be destroyed meanwhile, hence the second
// look after the last wait.
engine::Routine Island::EndFlow(engine::Ref<Island> next) {
  co_await engine::Seconds(_delayBeforeResidentHappy);
  CheerResidents();
  co_await engine::Seconds(_delayBeforeFactoryHide);
  HideFactories();
  co_await engine::Seconds(_delayBeforeFireworks);
  LaunchFireworks();
  if (!next) co_return;
  co_await engine::Seconds(_delayBeforeNextIsland);
  if (Island* island = next.Get()) island->Appear();
}

void Island::Hide() {
  engine::Scene& scene = GetSceneObject().GetScene();
  // The bridge is destroyed by itself, as it need not be a child of the island, and first, while
  // this component can still be asked for it.
  if (engine::Animator* bridge = BridgeAnimator.Get()) scene.Destroy(bridge->GetSceneObject());
  scene.Destroy(GetSceneObject());
}

void Island::OpenSide(Side side) {
  // Switching off comes before switching on: a collider object of the chosen side that also sits
  // under this parent would otherwise end up inactive.
  if (engine::SceneObject* parent = CollidersParent.Get())
    for (engine::BoxCollider* blocker : parent->GetComponentsInChildren<engine::BoxCollider>(true))
      blocker->GetSceneObject().SetActive(false);
  for (const auto& collider : side == Side::Entry ? _inputColliders : _outputColliders)
    if (engine::SceneObject* object = collider.Get()) object->SetActive(true);
}

void Island::SendLevelEvent(DesignAnalyticLevel::OutcomeType outcome) const {
  // An island outside a chain has no level to report.
  if (_levelNumber >= 1) DesignAnalyticLevel(_levelNumber, outcome).SendAnalytic();
}

void Island::SetState(engine::Animator* animator, int32_t state) {
  if (animator) animator->SetInteger("State", state);
}

void Island::CheerResidents() {
  // Each Ref is resolved again at use, so a resident that has gone since OnCreate is passed over.
  for (const auto& view : _residentViewList)
    if (ResidentView* resident = view.Get()) {
      resident->Rejoice();
      resident->ShowEmotion(true);
    }
}

void Island::HideFactories() {
  for (const auto& factory : _factoryToHideList)
    if (FactoryHider* hider = factory.Get()) hider->Hide();
}

void Island::LaunchFireworks() {
  engine::ParticleSystem* fireworks = _particles.Get();
  // Without a particle system the rumble is left out too, as it only accompanies the burst.
  if (!fireworks) return;
  fireworks->Play();
  VibrationUtils::VibrateSequence(*this, kFireworksTapInterval, kFireworksTaps,
                                  VibrationUtils::VibrationType::Small, kFireworksTapDelay, false,
                                  false);
}
