#include "Scripts/System/GEMPEvent.h"

#include <algorithm>

GEMPEvent::~GEMPEvent() {
  Clear();
}

void GEMPEvent::Release(Action* action) {
  if (action && --action->references == 0) delete action;
}

void GEMPEvent::Replace(std::vector<GEMPHandler> handlers) {
  Action* replaced = action_;
  action_ = handlers.empty() ? nullptr : new Action{1, std::move(handlers)};
  Release(replaced);
}

void GEMPEvent::AddListener(const GEMPHandler& handler) {
  std::vector<GEMPHandler> handlers;
  if (action_) {
    handlers.reserve(action_->handlers.size() + 1);
    handlers = action_->handlers;
  }
  handlers.push_back(handler);
  Replace(std::move(handlers));
}

void GEMPEvent::RemoveListener(const GEMPHandler& handler) {
  if (!action_) return;
  const auto& current = action_->handlers;
  const auto last = std::find(current.rbegin(), current.rend(), handler);
  if (last == current.rend()) return;
  std::vector<GEMPHandler> handlers = current;
  handlers.erase(handlers.begin() + (std::distance(last, current.rend()) - 1));
  Replace(std::move(handlers));
}

GEMPEvent::Walk* GEMPEvent::innermostWalk_ = nullptr;

void GEMPEvent::InvokeAll(Payload* data) const {
  // The list as it stood: a handler may replace action_.
  Action* const snapshot = action_;
  const Hold hold(snapshot);
  const Walk walk(snapshot);
  // Each entry is read as it is reached: an earlier handler may have freed its listener.
  for (const GEMPHandler& handler : snapshot->handlers) handler(data);
}

bool GEMPEvent::Walking() {
  return innermostWalk_ != nullptr;
}

void GEMPEvent::TargetFreed(const void* target) {
  for (Walk* walk = innermostWalk_; walk; walk = walk->Outer()) walk->PassOver(target);
}

GEMPEvent::Walk::Walk(Action* action) : action_(action), outer_(innermostWalk_) {
  innermostWalk_ = this;
}

GEMPEvent::Walk::~Walk() {
  innermostWalk_ = outer_;
}

// A list that still holds a removed listener is no longer live (removal replaced it by a copy),
// so changing it in place is seen by the walks alone.
void GEMPEvent::Walk::PassOver(const void* target) {
  for (GEMPHandler& handler : action_->handlers)
    if (handler.target == target) handler = {nullptr, [](void*, Payload*) {}};
}

void GEMPEvent::Clear() {
  Replace({});
}
