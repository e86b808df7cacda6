#pragma once

#include <cstdint>
#include <vector>

#include "Scripts/System/GEMPHandler.h"

// One event's listener list: an immutable, reference-counted array replaced by a copy on every
// change, so a delivery walks the list as it stood when it began without copying it.
class GEMPEvent {
 public:
  GEMPEvent() = default;
  ~GEMPEvent();
  GEMPEvent(const GEMPEvent&) = delete;
  GEMPEvent& operator=(const GEMPEvent&) = delete;

  void AddListener(const GEMPHandler& handler);
  // Removes the last entry equal to handler; nothing when there is none.
  void RemoveListener(const GEMPHandler& handler);
  // Inline, so a delivery to one listener is a tail call of its handler: most events have one.
  // That handler is copied out before it runs, so its list needs no hold even if it changes.
  void Invoke(Payload* data) const {
    if (!action_) return;
    if (action_->handlers.size() == 1) {
      const GEMPHandler only = action_->handlers.front();
      return only(data);
    }
    InvokeAll(data);
  }
  void Clear();

  // Whether a delivery to several handlers is under way.
  static bool Walking();
  // The listener behind `target` is freed: the deliveries under way, which still list it if it
  // was removed during them, pass over it.
  static void TargetFreed(const void* target);

  size_t Count() const { return action_ ? action_->handlers.size() : 0; }

 private:
  // Single-threaded by design, so the count is a plain integer.
  struct Action {
    uint32_t references = 1;
    std::vector<GEMPHandler> handlers;
  };

  // Holds a list alive for the length of one delivery.
  class Hold {
   public:
    explicit Hold(Action* action) : action_(action) { ++action_->references; }
    ~Hold() { Release(action_); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    Action* action_;
  };

  // A delivery to several handlers, on the stack of those under way while it lasts. Only these
  // walks still list removed handlers: removal replaces the live lists by copies.
  class Walk {
   public:
    explicit Walk(Action* action);
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    Walk* Outer() const { return outer_; }
    void PassOver(const void* target);

   private:
    Action* action_;
    Walk* outer_;
  };

  static void Release(Action* action);
  void InvokeAll(Payload* data) const;
  void Replace(std::vector<GEMPHandler> handlers);

  static Walk* innermostWalk_;

  Action* action_ = nullptr;
};
