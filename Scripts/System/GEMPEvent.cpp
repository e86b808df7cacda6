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

void GEMPEvent::InvokeAll(Payload* data) const {
  const Hold hold(action_);
  const Action& snapshot = *action_;
  for (const GEMPHandler& handler : snapshot.handlers) handler(data);
}

void GEMPEvent::Clear() {
  Replace({});
}
