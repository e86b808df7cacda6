#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class TutorialGuide;

// The line at the top of the game screen that says what to do next and toward what, the
// island's progress bar beside it, and the arrow that bobs over the goal's pad once the first
// steps' guide has ended (while it runs, its own arrow and finger lead). The goal is read from
// the chain a few times a second, so it follows payments, stages and islands as they come.
class GoalLine : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  // What the line says now.
  const std::string& Shown() const { return _shown; }
  // The arrow over the goal; null until the first goal with a place.
  engine::SceneObject* Arrow() const { return _arrow.Get(); }

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void PlaceArrow();
  bool GuideRuns();

  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Image> _progressFill;
  // The line's backing: hidden with the line when there is nothing to say.
  engine::Ref<engine::SceneObject> _panel;
  std::string _arrowTemplate = "GuideArrow";
  float _markerHeight = 2.6f;
  float _refreshTime = 0.25f;

  engine::Ref<engine::SceneObject> _arrow;
  engine::Ref<engine::SceneObject> _target;
  engine::Ref<TutorialGuide> _guide;
  bool _guideLooked = false;
  float _timer = 0.0f;
  std::string _shown;
};
