#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of handlers that a component raises, such as a health's "died" or an area's "item
// taken". Handlers run in the order they were added. A handler may add or remove handlers, or
// destroy the owner's listeners, while the event is raised: the raise walks a snapshot, and a
// handler removed during it is skipped if it has not run yet.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using HandlerId = int;

  HandlerId Add(Handler handler) {
    const HandlerId id = ++lastId_;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
    return id;
  }

  // Unknown ids (and 0, "no handler") are ignored, so owners can remove unconditionally.
  void Remove(HandlerId id) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [id](const auto& entry) { return entry->id == id; });
    if (found == entries_.end()) return;
    (*found)->live = false;
    entries_.erase(found);
  }

  void Clear() {
    for (const auto& entry : entries_) entry->live = false;
    entries_.clear();
  }

  bool Empty() const { return entries_.empty(); }

  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    const auto snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (entry->live) entry->handler(args...);
    }
  }

 private:
  struct Entry {
    HandlerId id;
    Handler handler;
    bool live;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
  HandlerId lastId_ = 0;
};

}  // namespace engine
