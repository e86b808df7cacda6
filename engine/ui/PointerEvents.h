#pragma once

#include <glm/vec2.hpp>

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"
#include "engine/platform/PointerListener.h"

namespace engine {

class Scene;
class SceneObject;

// The primary pointer's dispatcher. Drags and up go to the object that took the down; a click
// follows when the pointer comes up over that same object. The input layer calls
// PointerDown/PointerUp with screen points; tests and scripted input name the object with
// Press/Release/Click.
class PointerEvents : public EngineService, public PointerListener {
 public:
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

  Ref<SceneObject> pressed_;
  glm::vec2 pressPosition_{0.0f, 0.0f};
};

}  // namespace engine
