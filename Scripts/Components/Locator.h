#pragma once

#include <glm/vec3.hpp>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

// An interface pointer that follows a world target on screen and, when the target is off
// screen, waits at the screen's edge in its direction (inside Delta of the half-extents).
class Locator : public engine::Component, public virtual IGlobalDestroy {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void SetLocatorActive(bool active);

  void I_GlobalDestroy(Payload*) override {}

  engine::Ref<engine::RectTransform> LocatorTransform;
  bool ShowLocator = false;
  glm::vec3 GlobalLocatorPosition{0.0f};
  float Delta = 0.9f;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  float _screenWidth = 0.0f;
  float _screenHeight = 0.0f;
  glm::vec3 _centrOfScreen{0.0f};
  float _maxScreenWidthDelta = 0.0f;
  float _maxScreenHeightDelta = 0.0f;
};
