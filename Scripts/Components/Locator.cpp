/*
 * Places a UI element over the screen position of a world point, clamped to a rectangle around the
 * screen centre. OnStart works out the centre and the limits once, and each update then only
 * projects the point and clamps it.
 */
#include "Scripts/Components/Locator.h"

#include <algorithm>
#include <cmath>

#include "Scripts/System/GEMP.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

void Locator::Fields(engine::FieldVisitor& v) {
  v.Field("LocatorTransform", LocatorTransform);
  v.Field("ShowLocator", ShowLocator);
  v.Field("GlobalLocatorPosition", GlobalLocatorPosition);
  v.Field("Delta", Delta);
}

void Locator::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
}

void Locator::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

void Locator::OnStart() {
  const engine::Screen& screen = engine::Screen::Current();
  _screenWidth = static_cast<float>(screen.Width());
  _screenHeight = static_cast<float>(screen.Height());
  _centrOfScreen = {_screenWidth / 2.0f, _screenHeight / 2.0f, 0.0f};
  // A negative fraction from scene data would give clamp a reversed range.
  _maxScreenWidthDelta = _centrOfScreen.x * std::abs(Delta);
  // On a 1920 by 1080 screen with Delta 0.9 the limits are 864 and 486 from the centre.
  _maxScreenHeightDelta = _centrOfScreen.y * std::abs(Delta);
}

void Locator::OnUpdate() {
  if (!ShowLocator || !LocatorTransform) return;
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const glm::vec3 s = camera->WorldToScreenPoint(GlobalLocatorPosition);
  // Positions are offsets from the centre: with those limits, a target at pixel x 1900 lies 940 to
  // the right and is held at 864.
  LocatorTransform->SetAnchoredPosition(
      {std::clamp(s.x - _centrOfScreen.x, -_maxScreenWidthDelta, _maxScreenWidthDelta),
       std::clamp(s.y - _centrOfScreen.y, -_maxScreenHeightDelta, _maxScreenHeightDelta)});
}

// The flag stops the updates and the object is switched with it; without a transform only the flag
// changes.
void Locator::SetLocatorActive(bool active) {
  ShowLocator = active;
  if (LocatorTransform) LocatorTransform->GetSceneObject().SetActive(active);
}
