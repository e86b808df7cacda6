#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class ScrollRect;
class SceneObject;

// Turns the horizontal scroll view on its object into pages: each active child of the content is
// a page as wide as the viewport, laid side by side, and the view comes to rest on one page. A
// drag moves the pages with the pointer; on release the view glides to the nearest page, or to
// the next one in the drag's direction when the drag went farther than `swipeDistance` pixels
// without leaving the page. The children of `pageSelectionContainer` are the page dots: the
// current page's dot takes `selectedDotColor`, the others `dotColor` (on their Image).
class ScrollSnap : public Component, public PointerHandler {
 public:
  ScrollSnap() = default;

  void Fields(FieldVisitor& v) override;

  // Counts and lays out the pages again (after pages were added or removed), keeps the current
  // page when it still exists and shows it at once.
  void Reinit();
  // Glides to the page (clamped to those there are), or jumps with `instant`.
  void GoToPage(int page, bool instant = false);
  int CurrentPage() const { return currentPage_; }
  int PageCount() const { return pageCount_; }
  // Whether the view is still gliding towards its page.
  bool IsSnapping() const { return snapping_; }
  SceneObject* PageSelectionContainer() const { return pageSelectionContainer_.Get(); }
  void SetPageSelectionContainer(SceneObject* container) { pageSelectionContainer_ = container; }
  float SnapSpeed() const { return snapSpeed_; }
  void SetSnapSpeed(float speed) { snapSpeed_ = speed; }

  void OnStart() override { Reinit(); }
  void OnUpdate() override;
  void OnPointerDown(const PointerEventData& data) override;
  bool TakesDrag() const override { return true; }
  void OnDrag(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

  // The page the view settles on, when it changes.
  Event<int> OnPageChanged;

 private:
  // The horizontal normalised position that shows the page.
  float PagePosition(int page) const;
  // Scroll view that can be dragged across now, or null.
  ScrollRect* Draggable() const;
  void ColorDots() const;

  Ref<SceneObject> pageSelectionContainer_;
  float snapSpeed_ = 10.0f;
  float swipeDistance_ = 50.0f;
  Color dotColor_{1.0f, 1.0f, 1.0f, 0.4f};
  Color selectedDotColor_{1.0f, 1.0f, 1.0f, 1.0f};
  int pageCount_ = 0;
  int currentPage_ = 0;
  bool snapping_ = false;
  bool dragging_ = false;
  float dragStart_ = 0.0f;
};

}  // namespace engine
