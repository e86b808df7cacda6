#pragma once

#include <cstdint>

#include "Scripts/Interfaces/Payload.h"

// One event's listener list: each listener as the event's interface, in subscription order. A
// delivery walks the list as it stood when it began without copying it: the walk holds the
// array, and a change made while any walk holds it replaces it by a copy. With no walk under way
// (nearly always) a change is made in place, so subscribing allocates nothing once the list has
// grown to its size.
class GEMPEvent {
 public:
  GEMPEvent() = default;
  ~GEMPEvent();
  GEMPEvent(const GEMPEvent&) = delete;
  GEMPEvent& operator=(const GEMPEvent&) = delete;

  void AddListener(void* target);
  // Removes the last entry equal to target; nothing when there is none.
  void RemoveListener(const void* target);
  void Clear();

  // Calls call(target, data) for each listener. Inline and generic so the caller's call (one
  // virtual handler) sits in the loop itself, and a delivery to one listener is a tail call of
  // its handler: most events have one. That target is read out before it runs, so its list
  // needs no hold even if it changes.
  template <class Call>
  void Invoke(Payload* data, Call call) const {
    Targets* const snapshot = targets_;
    if (!snapshot) return;
    const uint32_t count = snapshot->count;
    if (count == 1) [[likely]]
      return call(snapshot->Begin()[0], data);
    if (count != 0) InvokeAll(snapshot, data, call);
  }

  // Whether deliveries under way still hold arrays that a change has replaced. Only those can
  // list a listener removed since the delivery began.
  static bool ReplacedArraysHeld() { return replaced_ != nullptr; }
  // The listener behind `target` is freed: the deliveries under way, which still list it if it
  // was removed during them, pass over it.
  static void TargetFreed(const void* target);

  uint32_t Count() const { return targets_ ? targets_->count : 0; }
  // Whether the list was ever subscribed to: it keeps its array when it becomes empty.
  bool Exists() const { return targets_ != nullptr; }

 private:
  // The array, with its entries stored right after this header. Single-threaded by design, so
  // the count of holders is a plain integer.
  struct alignas(void*) Targets {
    uint32_t references = 1;
    uint32_t count = 0;
    uint32_t capacity = 0;
    bool replaced = false;
    // The next replaced array still held by a delivery, while this one is.
    Targets* nextReplaced = nullptr;

    void** Begin() { return reinterpret_cast<void**>(this + 1); }
    bool Shared() const { return references > 1; }
  };

  // Keeps a delivery's array alive, and unchanged but for passed-over entries, while it walks.
  class Hold {
   public:
    explicit Hold(Targets* targets) : targets_(targets) { ++targets_->references; }
    ~Hold() { Release(targets_); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    Targets* targets_;
  };

  // Apart from Invoke, so the lone listener's path stays a few instructions with no frame. On a
  // cache line of its own, so the loop never straddles two whatever code lands around it.
  template <class Call>
  [[gnu::noinline, gnu::aligned(64)]] static void InvokeAll(Targets* snapshot, Payload* data,
                                                            Call call) {
    const Hold hold(snapshot);
    void* const* target = snapshot->Begin();
    void* const* const end = target + snapshot->count;
    // Each entry is read as it is reached: an earlier handler may have freed its listener. The
    // caller has seen entries, so the test for none is left out of the loop's way.
    do {
      if (*target) call(*target, data);
    } while (++target != end);
  }

  static Targets* Allocate(uint32_t capacity);
  static void Release(Targets* targets) {
    if (--targets->references == 0) Free(targets);
  }
  static void Free(Targets* targets);
  // Lets go of an array this list no longer uses; deliveries may still hold it.
  static void Retire(Targets* targets);
  // An array of its own to change: targets_ when no delivery holds it and it has room for
  // `needed` entries, a copy otherwise.
  Targets& Writable(uint32_t needed);

  // The replaced arrays that deliveries under way still hold.
  static inline Targets* replaced_ = nullptr;

  Targets* targets_ = nullptr;
};
