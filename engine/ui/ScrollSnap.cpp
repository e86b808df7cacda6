/*
 * Lays the pages out at equal widths and steers the scroll view's horizontal position, where 0
 * shows the first page and 1 the last. A press stores the starting position and holds back any
 * glide, drags are measured from that start, and the release picks a page for GoToPage. Unless
 * told to jump, GoToPage just sets the target and OnUpdate closes the distance over the next
 * frames. So currentPage_ names the page being headed for, and it changes when the move starts.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

// Closer than this to its page, the glide ends on it.
constexpr float kArrived = 1e-4f;

// Children that are inactive or about to be destroyed take no slot, so the remaining pages close
// up without gaps.
bool IsPage(const Transform* child) {
  const SceneObject& object = child->GetSceneObject();
  return object.ActiveSelf() && !object.DestroyPending() && object.GetComponent<RectTransform>();
}

}  // namespace

void ScrollSnap::Fields(FieldVisitor& v) {
  v.Field("pageSelectionContainer", pageSelectionContainer_);
  v.Field("snapSpeed", snapSpeed_);
  v.Field("swipeDistance", swipeDistance_);
  v.Field("dotColor", dotColor_);
  v.Field("selectedDotColor", selectedDotColor_);
}

void ScrollSnap::Reinit() {
  pageCount_ = 0;
  auto* scroll = GetComponent<ScrollRect>();
  RectTransform* content = scroll ? scroll->Content() : nullptr;
  const RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
  if (content && viewport) {
    const float width = viewport->Size().x;
    for (const Transform* child : content->GetTransform().Children()) {
      if (!IsPage(child)) continue;
      auto* page = child->GetSceneObject().GetComponent<RectTransform>();
      page->SetAnchorMin({0.0f, 0.0f});
      page->SetAnchorMax({0.0f, 1.0f});
      page->SetSizeDelta({width, 0.0f});
      // The anchors sit on the content's left edge, so the pivot's share is added: the third page,
      // pivot 0.5 and width 300, goes to (2 + 0.5) * 300 = 750.
      page->SetAnchoredPosition({(static_cast<float>(pageCount_) + page->Pivot().x) * width, 0.0f});
      ++pageCount_;
    }
    content->SetSize({width * static_cast<float>(std::max(pageCount_, 1)), content->Size().y});
  }
  // Runs after the count is final, since the clamp and PagePosition both depend on it.
  GoToPage(currentPage_, true);
  // New dots take their colours even when the page stays.
  ColorDots();
}

float ScrollSnap::PagePosition(int page) const {
  // With 3 pages the positions are 0, 0.5 and 1. A single page has no range to divide by and stays
  // at 0.
  return pageCount_ > 1 ? static_cast<float>(page) / static_cast<float>(pageCount_ - 1) : 0.0f;
}

void ScrollSnap::GoToPage(int page, bool instant) {
  page = std::clamp(page, 0, std::max(pageCount_ - 1, 0));
  auto* scroll = GetComponent<ScrollRect>();
  // Set before the same-page return, so a drag released on its own page still glides back into
  // place.
  snapping_ = !instant;
  if (instant && scroll) scroll->SetHorizontalNormalizedPosition(PagePosition(page));
  if (page == currentPage_) return;
  currentPage_ = page;
  ColorDots();
  // Comes last, so a listener that asks for CurrentPage gets the new page.
  OnPageChanged.Invoke(page);
}

void ScrollSnap::OnUpdate() {
  auto* scroll = GetComponent<ScrollRect>();
  if (!snapping_ || dragging_ || !scroll) return;
  const float target = PagePosition(currentPage_);
  const float now = scroll->HorizontalNormalizedPosition();
  // A share of what is left: speed 10 and a 0.016 s frame cover 16% of it. The cap at 1 keeps a
  // long frame from overshooting.
  const float step = std::min(1.0f, Time::UnscaledDeltaTime() * snapSpeed_);
  float next = now + (target - now) * step;
  if (std::abs(target - next) < kArrived) {
    next = target;
    snapping_ = false;
  }
  scroll->SetHorizontalNormalizedPosition(next);
}

ScrollRect* ScrollSnap::Draggable() const {
  auto* scroll = GetComponent<ScrollRect>();
  return scroll && scroll->Enabled() && scroll->Horizontal() ? scroll : nullptr;
}

void ScrollSnap::OnPointerDown(const PointerEventData&) {
  ScrollRect* scroll = Draggable();
  if (!scroll) return;
  dragging_ = true;
  dragStart_ = scroll->HorizontalNormalizedPosition();
}

void ScrollSnap::OnDrag(const PointerEventData& data) {
  ScrollRect* scroll = Draggable();
  if (!dragging_ || !scroll || !scroll->Content()) return;
  // In screen pixels, as the pointer moves.
  const float hidden =
      scroll->Content()->WorldRect().size.x - scroll->Viewport()->WorldRect().size.x;
  if (hidden <= 0.0f) return;
  // Dragging left by 150 pixels with 600 hidden adds 0.25 to the position held at the press.
  scroll->SetHorizontalNormalizedPosition(dragStart_ -
                                          (data.position.x - data.pressPosition.x) / hidden);
}

void ScrollSnap::OnPointerUp(const PointerEventData& data) {
  ScrollRect* scroll = Draggable();
  if (!dragging_) return;
  // Cleared even when the view can no longer be dragged, otherwise OnUpdate would stay blocked.
  dragging_ = false;
  if (!scroll || pageCount_ < 1) return;
  const float at = scroll->HorizontalNormalizedPosition() * static_cast<float>(pageCount_ - 1);
  int page = static_cast<int>(std::lround(at));
  const float moved = data.position.x - data.pressPosition.x;
  // With a swipe distance of 50, a 60 pixel drag to the left that still rounds to the current page
  // moves one page on. GoToPage clamps a step past either end.
  if (page == currentPage_ && std::abs(moved) > swipeDistance_) page += moved < 0.0f ? 1 : -1;
  GoToPage(page);
}

void ScrollSnap::ColorDots() const {
  const SceneObject* container = pageSelectionContainer_.Get();
  if (!container) return;
  int index = 0;
  for (const Transform* dot : container->GetTransform().Children()) {
    if (auto* image = dot->GetSceneObject().GetComponent<Image>())
      image->SetColor(index == currentPage_ ? selectedDotColor_ : dotColor_);
    // Children without an Image are counted too, so a dot's index is its place among the children.
    ++index;
  }
}

}  // namespace engine
