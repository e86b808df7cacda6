/*
 * Shows a reward banner when a watched island raises OnFinished and hides it when a countdown runs
 * out. The end of loading starts the search for islands; each new one gets a handler that calls
 * Show, which sets the time that OnUpdate counts down. The pairs in _watched prevent a second
 * subscription to the same island and let OnDestroy take the handlers back.
 */
#include "Scripts/UI/IslandCleanedBanner.h"

#include <algorithm>
#include <string>

#include "Scripts/Components/Island/Island.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/UI/Bubbles/BubbleResourceView.h"
#include "Scripts/Utils/CommonUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void IslandCleanedBanner::Fields(engine::FieldVisitor& v) {
  v.Field("Content", Content);
  v.Field("RewardText", RewardText);
  v.Field("RewardImage", RewardImage);
  v.Field("ShowSeconds", ShowSeconds);
}

void IslandCleanedBanner::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
  if (engine::SceneObject* content = Content.Get()) content->SetActive(false);
}

void IslandCleanedBanner::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
  // The handlers capture this, so one left on a living island would call into a destroyed banner.
  for (auto& [island, handler] : _watched)
    if (Island* live = island.Get()) live->OnFinished.Remove(handler);
  _watched.clear();
}

// Again after every restart: the level stays, so only islands not yet watched are added.
void IslandCleanedBanner::I_LoadingComplete(Payload*) {
  WatchIslands();
}

void IslandCleanedBanner::WatchIslands() {
  for (Island* island : GetSceneObject().GetScene().FindObjectsOfType<Island>(true)) {
    const bool watched = std::any_of(_watched.begin(), _watched.end(), [island](const auto& entry) {
      return entry.first.Get() == island;
    });
    if (watched) continue;
    const int handler = island->OnFinished.Add([this](int32_t ecoPoints) { Show(ecoPoints); });
    _watched.emplace_back(engine::Ref<Island>(island), handler);
  }
}

void IslandCleanedBanner::Show(int32_t ecoPoints) {
  BubbleResourceView::ShowSprite(RewardImage.Get(), ResourceType::ECO_POINT);
  if (engine::Text* text = RewardText.Get())
    text->SetText(std::string("+").append(CommonUtils::ToStringHumanize(ecoPoints)));
  if (engine::SceneObject* content = Content.Get()) content->SetActive(true);
  // A call while the banner is up replaces the amount and starts the full time again: with 1
  // second left, the default sets it back to 3.
  _timeLeft = ShowSeconds;
}

bool IslandCleanedBanner::Showing() const {
  const engine::SceneObject* content = Content.Get();
  return content && content->ActiveSelf();
}

// Counted on real time: the end of an island may come with the game paused behind a panel.
void IslandCleanedBanner::OnUpdate() {
  if (_timeLeft <= 0.0f) return;
  _timeLeft -= engine::Time::UnscaledDeltaTime();
  // The content is switched off once, on the update that takes the count to zero or below; later
  // updates leave at the first check.
  if (_timeLeft > 0.0f) return;
  if (engine::SceneObject* content = Content.Get()) content->SetActive(false);
}
