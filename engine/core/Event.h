#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of handlers that a component raises, such as a health's "died" or an area's "item
// taken". Handlers run in the order they were added. A handler may add or remove handlers, or
// destroy the owner's listeners, while the event is raised: a raise reaches the handlers that
// were there when it began and are still there when their turn comes. The event itself must
// outlive its raise, as components do (they are freed at the end of the frame). Raising allocates
// nothing, so an event raised every physics step costs no more than its handlers.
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
    if (found == entries_.end() || !(*found)->live) return;
    (*found)->live = false;
    Compact();
  }

  void Clear() {
    for (const auto& entry : entries_) entry->live = false;
    Compact();
  }

  bool Empty() const {
    return std::none_of(entries_.begin(), entries_.end(),
                        [](const auto& entry) { return entry->live; });
  }

  void Invoke(Args... args) {
    const size_t count = entries_.size();
    ++raising_;
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
      // Held for the call: a handler that adds may move the list, one that removes may drop it.
      const std::shared_ptr<Entry> entry = entries_[i];
      if (entry->live) entry->handler(args...);
    }
    --raising_;
    Compact();
  }

 private:
  struct Entry {
    HandlerId id;
    Handler handler;
    bool live;
  };

  // Removed handlers leave the list only once no raise walks it, so indices stay put meanwhile.
  void Compact() {
    if (raising_ > 0) return;
    std::erase_if(entries_, [](const auto& entry) { return !entry->live; });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  HandlerId lastId_ = 0;
  int raising_ = 0;
};

}  // namespace engine
