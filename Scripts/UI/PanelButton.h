#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// A button that opens (or, with Open false, closes) a panel of the screen it is on: the gear
// opens the settings, their Close button closes them.
class PanelButton : public engine::Component {
 public:
  bool Open = true;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::SceneObject> _panel;
  engine::Ref<engine::Button> _button;
  int _clickListener = 0;
};
