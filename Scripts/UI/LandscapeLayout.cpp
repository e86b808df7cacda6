/*
 * Switches a rectangle between its own starting placement and the landscape one from the fields.
 * OnStart has to record the portrait values before the first Place, which may overwrite them;
 * after that the rectangle is written only when the orientation changes.
 */
#include "Scripts/UI/LandscapeLayout.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

bool ScreenIsLandscape() {
  const glm::vec2 size = engine::Screen::Current().Size();
  // A square screen counts as portrait.
  return size.x > size.y;
}

}  // namespace

void LandscapeLayout::Fields(engine::FieldVisitor& v) {
  v.Field("AnchorMin", AnchorMin);
  v.Field("AnchorMax", AnchorMax);
  v.Field("Pivot", Pivot);
  v.Field("AnchoredPosition", AnchoredPosition);
}

void LandscapeLayout::OnStart() {
  if (const auto* rect = GetComponent<engine::RectTransform>())
    _portrait = {rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), rect->AnchoredPosition()};
  Place(ScreenIsLandscape());
}

void LandscapeLayout::OnLateUpdate() {
  if (ScreenIsLandscape() != _landscape) Place(!_landscape);
}

void LandscapeLayout::Place(bool landscape) {
  _landscape = landscape;
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) return;
  // Both branches give a temporary Placement, which the const reference keeps alive until the
  // method ends.
  const Placement& to =
      landscape ? Placement{AnchorMin, AnchorMax, Pivot, AnchoredPosition} : _portrait;
  rect->SetAnchorMin(to.anchorMin);
  rect->SetAnchorMax(to.anchorMax);
  rect->SetPivot(to.pivot);
  rect->SetAnchoredPosition(to.anchoredPosition);
}
