/*
 * Calls its listeners when a press ends as a drag or as a click. A press clears the drag flag,
 * movement sets it, and the flag decides whether the release or the click raises the event, so one
 * press never raises it twice.
 */
#include "Scripts/Entities/UI/Components/OnSwipe.h"

OnSwipe::ListenerId OnSwipe::AddOnSwipedListener(SwipeListener listener) {
  _onSwiped.emplace_back(++_nextListenerId, std::move(listener));
  return _nextListenerId;
}

void OnSwipe::RemoveOnSwipedListener(ListenerId id) {
  std::erase_if(_onSwiped, [id](const auto& entry) { return entry.first == id; });
}

void OnSwipe::OnPointerDown(const engine::PointerEventData&) {
  _dragging = false;
}

void OnSwipe::OnDrag(const engine::PointerEventData& data) {
  // The dispatcher sends drags only to the element that took the press.
  if (data.position != data.pressPosition) _dragging = true;
}

void OnSwipe::OnPointerUp(const engine::PointerEventData&) {
  if (_dragging) RaiseOnSwiped();
}

void OnSwipe::OnPointerClick(const engine::PointerEventData&) {
  if (!_dragging) RaiseOnSwiped();
  _dragging = false;
}

void OnSwipe::RaiseOnSwiped() {
  // Walks a copy, so a listener may add or remove listeners while it runs; changes count from the
  // next event.
  const auto listeners = _onSwiped;
  for (const auto& [id, listener] : listeners) listener();
}
