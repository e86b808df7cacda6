#pragma once

#include <glm/vec2.hpp>

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"
#include "engine/platform/PointerListener.h"

namespace engine {

class Scene;
class SceneObject;

// The primary pointer's dispatcher. Drags and up go to the object that took the down; a click
// follows when the pointer comes up over that same object. When the pointer moves farther than
// kDragThreshold from where it went down on an object none of whose handlers takes drags, and an
// object above it has one that does, the press moves there: the first object hears its pointer
// go up (and no click), the other a down at the press position and the drags from then on. The
// input layer calls PointerDown/PointerUp with screen points; tests and scripted input name the
// object with Press/Release/Click.
class PointerEvents : public EngineService, public PointerListener {
 public:
  // Pixels the pointer may move before a press on an element counts as a drag of the view around
  // it.
  static constexpr float kDragThreshold = 10.0f;

  static PointerEvents& Current();

  static void Press(SceneObject& target, glm::vec2 position);
  static void Release(SceneObject& over, glm::vec2 position);
  static void Click(SceneObject& target, glm::vec2 position);
  // Moves the pressed pointer: the object that took the press gets OnDrag.
  static void Drag(glm::vec2 position);
  static void Enter(SceneObject& target, glm::vec2 position);
  static void Exit(SceneObject& target, glm::vec2 position);

  // Target the object under the screen point in the running scene.
  void PointerDown(glm::vec2 screenPoint) override;
  void PointerUp(glm::vec2 screenPoint) override;
  void PointerMove(glm::vec2 screenPoint) override;

  // The object whose pointer handlers take what lands on the topmost raycast target under the
  // point: that target or its nearest ancestor with a handler. Null when nothing is there.
  static SceneObject* TargetUnder(const Scene& scene, glm::vec2 screenPoint);

  SceneObject* Pressed() const { return pressed_.Get(); }

 private:
  void Down(SceneObject* target, glm::vec2 position);
  void Up(SceneObject* over, glm::vec2 position);
  // Hands the press to the nearest object above the pressed one that takes drags, if any.
  void HandOverDrag(glm::vec2 position);

  Ref<SceneObject> pressed_;
  glm::vec2 pressPosition_{0.0f, 0.0f};
};

}  // namespace engine
