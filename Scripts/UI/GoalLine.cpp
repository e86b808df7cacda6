/*
 * Runs at two rates. A countdown re-reads the goal from time to time and writes the text, the
 * progress fill and the panel's visibility, while the arrow is placed on every update from the
 * target that the last read stored. The arrow object is made the first time it is needed, then
 * kept and switched on or off until this component is destroyed.
 */
#include "Scripts/UI/GoalLine.h"

#include <cmath>
#include <glm/vec3.hpp>

#include "Scripts/Components/Tutorial/TutorialGuide.h"
#include "Scripts/UI/IslandGoal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The same bob as the first steps' arrow, so the two read as one.
constexpr float kBobHeight = 0.25f;
constexpr float kBobSpeed = 4.0f;

}  // namespace

void GoalLine::Fields(engine::FieldVisitor& v) {
  v.Field("_text", _text);
  v.Field("_progressFill", _progressFill);
  v.Field("_panel", _panel);
  v.Field("_arrowTemplate", _arrowTemplate);
  v.Field("_markerHeight", _markerHeight);
  v.Field("_refreshTime", _refreshTime);
}

void GoalLine::OnUpdate() {
  // The countdown starts at zero, so the first update already reads the goal.
  _timer -= engine::Time::DeltaTime();
  if (_timer <= 0.0f) {
    _timer = _refreshTime;
    Refresh();
  }
  PlaceArrow();
}

void GoalLine::OnDestroy() {
  if (engine::SceneObject* arrow = _arrow.Get()) GetSceneObject().GetScene().Destroy(*arrow);
}

void GoalLine::Refresh() {
  const std::optional<IslandGoal::Goal> goal = IslandGoal::Current(GetSceneObject().GetScene());
  _shown = goal ? goal->Text : std::string();
  _target = goal ? goal->Target : nullptr;
  if (engine::Text* text = _text.Get()) text->SetText(_shown);
  if (engine::Image* fill = _progressFill.Get()) fill->SetFillAmount(goal ? goal->Progress : 0.0f);
  if (engine::SceneObject* panel = _panel.Get()) panel->SetActive(!_shown.empty());
}

bool GoalLine::GuideRuns() {
  // The guide sits on the first island, which leaves the scene later: looked up once.
  if (!_guideLooked) {
    // Set before the search, so a scene without a guide is not searched again on every update.
    _guideLooked = true;
    _guide = GetSceneObject().GetScene().FindObjectOfType<TutorialGuide>();
  }
  const TutorialGuide* guide = _guide.Get();
  return guide && guide->CurrentStep() >= 0;
}

void GoalLine::PlaceArrow() {
  engine::SceneObject* target = _target.Get();
  // GuideRuns stands last, so its one lookup waits until there is an active target.
  const bool shown = target && target->ActiveInHierarchy() && !GuideRuns();
  engine::SceneObject* arrow = _arrow.Get();
  if (!arrow && shown && !_arrowTemplate.empty()) {
    arrow = engine::Engine::Current().Service<engine::Templates>().Instantiate(_arrowTemplate);
    _arrow = arrow;
  }
  if (!arrow) return;
  arrow->SetActive(shown);
  // Past this return the target cannot be null, since shown requires one.
  if (!shown) return;
  // At speed 4 a full swing takes about 1.57 seconds; with the default marker height the arrow
  // moves between 2.35 and 2.85 above the target.
  const float bob =
      kBobHeight * std::sin(static_cast<float>(engine::Time::TimeSinceLevelLoad()) * kBobSpeed);
  arrow->GetTransform().SetPosition(target->GetTransform().Position() +
                                    glm::vec3(0.0f, _markerHeight + bob, 0.0f));
}
