#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

// Raises OnSwiped when a drag that began on this element ends, or when the element is clicked.
class OnSwipe : public engine::Component, public engine::PointerHandler {
 public:
  using SwipeListener = std::function<void()>;
  using ListenerId = int;

  ListenerId AddOnSwipedListener(SwipeListener listener);
  void RemoveOnSwipedListener(ListenerId id);

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void OnPointerClick(const engine::PointerEventData& data) override;

 protected:
  void OnDestroy() override { _onSwiped.clear(); }

 private:
  void RaiseOnSwiped();

  std::vector<std::pair<ListenerId, SwipeListener>> _onSwiped;
  ListenerId _nextListenerId = 0;
  // The press turned into a drag: its end is the swipe, and no click follows.
  bool _dragging = false;
};
