/*
 * Translates between fractions along a slide direction and anchors on a layout axis. StretchAlong
 * and PlaceAlong mirror their fractions for the two reversed directions, then share AnchorOnAxis,
 * which writes the element. FractionAlong goes the other way, from a screen point to a fraction,
 * with the same mirroring, so a control's pointer input agrees with what it shows.
 */
#include "engine/ui/SlideDirection.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

bool Reversed(SlideDirection direction) {
  return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

// Anchors the element to [from, to] of its parent on one axis with its pivot at the anchors'
// reference; with `fit` its own size there is the anchors' span. Written only when something
// changes, so a steady value costs no re-layout.
void AnchorOnAxis(RectTransform& element, int axis, float from, float to, bool fit) {
  // Whole vectors are read and written back, which leaves the other axis as it was.
  glm::vec2 anchorMin = element.AnchorMin();
  glm::vec2 anchorMax = element.AnchorMax();
  glm::vec2 sizeDelta = element.SizeDelta();
  glm::vec2 position = element.AnchoredPosition();
  const float size = fit ? 0.0f : sizeDelta[axis];
  if (anchorMin[axis] == from && anchorMax[axis] == to && sizeDelta[axis] == size &&
      position[axis] == 0.0f)
    return;
  anchorMin[axis] = from;
  anchorMax[axis] = to;
  sizeDelta[axis] = size;
  position[axis] = 0.0f;
  element.SetAnchorMin(anchorMin);
  element.SetAnchorMax(anchorMax);
  element.SetSizeDelta(sizeDelta);
  element.SetAnchoredPosition(position);
}

}  // namespace

int SlideAxis(SlideDirection direction) {
  return direction == SlideDirection::BottomToTop || direction == SlideDirection::TopToBottom ? 1
                                                                                              : 0;
}

void StretchAlong(RectTransform& element, SlideDirection direction, float from, float to) {
  // Mirroring swaps the ends: [0, 0.3] becomes [0.7, 1]. The new start is kept aside because `to`
  // is overwritten before `from` is.
  if (Reversed(direction)) {
    const float start = 1.0f - to;
    to = 1.0f - from;
    from = start;
  }
  AnchorOnAxis(element, SlideAxis(direction), from, to, true);
}

void PlaceAlong(RectTransform& element, SlideDirection direction, float at) {
  if (Reversed(direction)) at = 1.0f - at;
  // Both anchors meet at one point, so the element keeps its own size and does not stretch.
  AnchorOnAxis(element, SlideAxis(direction), at, at, false);
}

float FractionAlong(const RectTransform& track, SlideDirection direction, glm::vec2 screenPoint) {
  glm::vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, screenPoint, Camera::Main(),
                                                                local))
    return 0.0f;
  const int axis = SlideAxis(direction);
  const Rect rect = track.GetRect();
  // A track without length would divide by zero.
  if (rect.size[axis] <= 0.0f) return 0.0f;
  // Measured from the rectangle's lower edge: with min -100, size 200 and local 50 this is 0.75,
  // or 0.25 when reversed.
  const float fraction = (local[axis] - rect.min[axis]) / rect.size[axis];
  return Reversed(direction) ? 1.0f - fraction : fraction;
}

}  // namespace engine
