#include "Scripts/Components/Tutorial/TutorialGuide.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "Scripts/Components/Player/PlayerMediator.h"
#include "Scripts/Components/Storage/PlayerInventory.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Interfaces/Messages/TutorialMessages.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/TutorialManager.h"
#include "Scripts/System/GEMP.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace {

// A target off the screen is pointed at from inside this fraction of the screen's edges.
constexpr float kScreenMargin = 0.12f;
// Closer than this the character is at the target and the arrow over it says enough.
constexpr float kFingerQuietDistance = 3.0f;
constexpr float kMarkerBobHeight = 0.25f;
constexpr float kMarkerBobSpeed = 4.0f;

// Height is left out, so a target above or below the character can still count as near: (0, 5, 0)
// and (3, 0, 4) are 5 apart.
float GroundDistance(glm::vec3 a, glm::vec3 b) {
  return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Projects a world point and keeps it inside the margin, so that a target far off the screen still
// gives the finger a direction. On a 1000 x 2000 screen the result stays within 120 to 880 in x
// and 240 to 1760 in y.
glm::vec3 OnScreen(const engine::Camera& camera, glm::vec3 world) {
  glm::vec3 screen = camera.WorldToScreenPoint(world);
  const glm::vec2 size = engine::Screen::Current().Size();
  // Behind the camera the projection mirrors; point the other way along the same line.
  if (screen.z < 0.0f) screen = glm::vec3(size - glm::vec2(screen), 0.0f);
  const glm::vec2 low = size * kScreenMargin;
  const glm::vec2 high = size * (1.0f - kScreenMargin);
  return glm::vec3(glm::clamp(glm::vec2(screen), low, high), 0.0f);
}

}  // namespace

void TutorialGuide::TutorialStep::Fields(engine::FieldVisitor& v) {
  v.Field("Goal", Goal);
  v.Field("Target", Target);
  v.Field("Kind", Kind);
  v.Field("Count", Count);
  v.Field("Storage", Storage);
  v.Field("State", State);
  v.Field("Offset", Offset);
  v.Field("Radius", Radius);
}

void TutorialGuide::Fields(engine::FieldVisitor& v) {
  v.Field("Steps", Steps);
  v.Field("_marker", _marker);
  v.Field("_fingerRepeatTime", _fingerRepeatTime);
  v.Field("_markerHeight", _markerHeight);
}

void TutorialGuide::OnStart() {
  if (engine::SceneObject* marker = _marker.Get()) marker->SetActive(false);
  const PlayerPrefsDataObject* data = DataManager::PlayerData();
  if (!data || !TutorialManager::IsTutorialForCurrentMiniGame()) return;
  // The guide sits on an island and the character on the level: it finds the one there is.
  if (auto* player = GetSceneObject().GetScene().FindObjectOfType<PlayerMediator>()) {
    _player = &player->GetSceneObject();
    _carried = engine::Ref<StorageBase>(player->GetComponentInChildren<PlayerInventory>(true));
  }
  _step = std::clamp(data->TutorialStage, 0, static_cast<int32_t>(Steps.size()));
  _resumed = false;
  _running = true;
}

// On the first frame, once the carried stack has been restored from the progress record: a
// step that unloads what the back no longer holds (a file from before the stack was saved)
// starts over from the one that loads it.
void TutorialGuide::Resume() {
  _resumed = true;
  while (_step > 0 && _step < static_cast<int32_t>(Steps.size()) &&
         Steps[_step].Goal == TutorialGoal::Unload && Carried(Steps[_step].Kind) == 0)
    --_step;
}

void TutorialGuide::OnUpdate() {
  if (!_running) return;
  if (!_resumed) Resume();
  if (_step < static_cast<int32_t>(Steps.size()) && Carried(Steps[_step].Kind) > 0)
    _loadedThisStep = true;
  while (_step < static_cast<int32_t>(Steps.size()) && GoalHolds(Steps[_step])) Advance();
  if (_step >= static_cast<int32_t>(Steps.size())) return Finish();
  const TutorialStep& step = Steps[_step];
  PlaceMarker(step);
  PointAt(step);
}

// The finger is shown by message, so it is withdrawn by message too when the guide goes away in
// the middle of a step.
void TutorialGuide::OnDestroy() {
  if (_fingerShown) ShowFinger(false);
}

// A missing reference makes a goal fail, not hold: Reach without a player or target, StorageHolds
// without a storage and Opened without a state all keep the guide at that step.
bool TutorialGuide::GoalHolds(const TutorialStep& step) const {
  switch (step.Goal) {
    case TutorialGoal::Reach: {
      const engine::SceneObject* player = _player.Get();
      return player && step.Target &&
             GroundDistance(player->GetTransform().Position(), TargetPoint(step)) <= step.Radius;
    }
    // Looks at the stack as it is now, so items picked up before the step count too: with Count 3,
    // a character who arrives with 3 passes at once.
    case TutorialGoal::Carry:
      return Carried(step.Kind) >= step.Count;
    case TutorialGoal::Unload:
      // Only once something was carried during the step: an empty back has unloaded nothing.
      return _loadedThisStep && Carried(step.Kind) == 0;
    case TutorialGoal::StorageHolds: {
      const StorageBase* storage = step.Storage.Get();
      if (!storage) return false;
      const int32_t held = step.Kind == ResourceType::NONE ? storage->ResourceCount()
                                                           : storage->GetResourceCount(step.Kind);
      return held >= step.Count;
    }
    case TutorialGoal::Opened: {
      const EntityData* state = step.State.Get();
      return state && state->CurrentData->State == UnlockState::Open;
    }
  }
  return false;
}

// Without an inventory the answer is 0, so an Unload step never sees a load and does not end.
int32_t TutorialGuide::Carried(ResourceType kind) const {
  const StorageBase* carried = _carried.Get();
  if (!carried) return 0;
  return kind == ResourceType::NONE ? carried->ResourceCount() : carried->GetResourceCount(kind);
}

void TutorialGuide::Advance() {
  TutorialManager::NextTutorialStage();
  ++_step;
  // Taken from the present stack and not simply cleared: after a Carry step the player already
  // holds the goods, and the Unload step that follows must count them as loaded even if they are
  // gone by the next update.
  _loadedThisStep = _step < static_cast<int32_t>(Steps.size()) && Carried(Steps[_step].Kind) > 0;
  // The next step is pointed at in this very frame.
  _fingerTimer = 0.0f;
}

// Once _running is false, later updates return at once and CurrentStep gives -1. The level is set
// before the save so that the written file includes it.
void TutorialGuide::Finish() {
  _running = false;
  ShowFinger(false);
  if (engine::SceneObject* marker = _marker.Get()) marker->SetActive(false);
  if (PlayerPrefsDataObject* data = DataManager::PlayerData()) {
    data->TutorialLevel = 1;
    DataManager::SavePlayerPrefs();
  }
}

// Near the target the finger is withdrawn and the timer zeroed, so a pass begins in the first
// frame the character is far enough away again. Otherwise a pass begins when no finger is shown or
// the timer has run out. Both ends are computed only then, so with a repeat time of 2.5 seconds
// the finger does not follow the character between passes.
void TutorialGuide::PointAt(const TutorialStep& step) {
  const engine::SceneObject* player = _player.Get();
  const engine::Camera* camera = engine::Camera::Main();
  if (!player || !step.Target || !camera) return;
  const glm::vec3 from = player->GetTransform().Position();
  const glm::vec3 to = TargetPoint(step);
  if (GroundDistance(from, to) < kFingerQuietDistance) {
    if (_fingerShown) ShowFinger(false);
    _fingerTimer = 0.0f;
    return;
  }
  _fingerTimer -= engine::Time::DeltaTime();
  if (_fingerShown && _fingerTimer > 0.0f) return;
  _fingerTimer = _fingerRepeatTime;
  GEMP::Emit(TutorialHintSetMovePosition_Message(OnScreen(*camera, from), OnScreen(*camera, to),
                                                 false, false));
  GEMP::Emit(StartTutorialHintAnimation_Message(false, false, false));
  ShowFinger(true);
}

void TutorialGuide::ShowFinger(bool show) {
  _fingerShown = show;
  GEMP::Emit(TutorialHintSetActive_Message(show));
}

void TutorialGuide::PlaceMarker(const TutorialStep& step) {
  engine::SceneObject* marker = _marker.Get();
  if (!marker) return;
  // Set on every update, so a step without a target hides the marker and the next one with a
  // target brings it back.
  marker->SetActive(static_cast<bool>(step.Target));
  if (!step.Target) return;
  // The sine runs from -1 to 1, so at the default height of 2.6 the marker moves between 2.35 and
  // 2.85 above the target point; at speed 4 a full swing takes about 1.57 seconds.
  const float bob =
      kMarkerBobHeight *
      std::sin(static_cast<float>(engine::Time::TimeSinceLevelLoad()) * kMarkerBobSpeed);
  marker->GetTransform().SetPosition(TargetPoint(step) +
                                     glm::vec3(0.0f, _markerHeight + bob, 0.0f));
}

// The offset turns with the target, so it marks the same part however the object stands: (1, 0, 0)
// on an object turned half round the vertical axis lands 1 to the negative x side. The target's
// scale is not applied. Callers check the target first, so the zero vector is only a fallback.
glm::vec3 TutorialGuide::TargetPoint(const TutorialStep& step) {
  const engine::SceneObject* target = step.Target.Get();
  if (!target) return glm::vec3(0.0f);
  return target->GetTransform().Position() + target->GetTransform().Rotation() * step.Offset;
}
