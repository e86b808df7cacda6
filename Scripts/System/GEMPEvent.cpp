/*
 * Every change asks Writable for an array, which is the current one or, when a walk holds it or
 * room runs out, a copy. Retire then frees the array left behind, or links it into a chain shared
 * by all lists, where TargetFreed can reach it. The last walk to let go frees it.
 */
#include "Scripts/System/GEMPEvent.h"

#include <algorithm>
#include <iterator>
#include <new>

GEMPEvent::~GEMPEvent() {
  Clear();
}

void GEMPEvent::AddListener(void* target) {
  const uint32_t count = Count();
  Targets& writable = Writable(count + 1);
  writable.Begin()[count] = target;
  writable.count = count + 1;
}

void GEMPEvent::RemoveListener(const void* target) {
  if (!targets_) return;
  void* const* const begin = targets_->Begin();
  const uint32_t count = targets_->count;
  // A match's base() lies one past the entry, and equals begin when there is none. Removing A from
  // A, B, A gives base 3 and index 2, leaving A, B.
  const auto last = std::find(std::make_reverse_iterator(begin + count),
                              std::make_reverse_iterator(begin), target);
  if (last.base() == begin) return;
  // Kept as an index because Writable may move the entries to another array.
  const auto index = static_cast<uint32_t>(last.base() - begin - 1);
  Targets& writable = Writable(count);
  void** const entries = writable.Begin();
  std::copy(entries + index + 1, entries + count, entries + index);
  writable.count = count - 1;
}

void GEMPEvent::Clear() {
  if (targets_) Retire(targets_);
  targets_ = nullptr;
}

GEMPEvent::Targets& GEMPEvent::Writable(uint32_t needed) {
  Targets* const current = targets_;
  const uint32_t capacity = current ? current->capacity : 0;
  // A held array with room is copied at its own capacity; a full one of 4 asked for 5 becomes 8.
  if (current && !current->Shared() && capacity >= needed) return *current;
  // Doubling keeps a run of subscriptions to one event linear.
  Targets* const copy = Allocate(needed > capacity ? std::max(needed, capacity * 2) : capacity);
  if (current) {
    copy->count = current->count;
    std::copy_n(current->Begin(), current->count, copy->Begin());
    Retire(current);
  }
  targets_ = copy;
  return *copy;
}

GEMPEvent::Targets* GEMPEvent::Allocate(uint32_t capacity) {
  void* const memory = ::operator new(sizeof(Targets) + capacity * sizeof(void*));
  auto* const targets = new (memory) Targets;
  targets->capacity = capacity;
  return targets;
}

void GEMPEvent::Retire(Targets* targets) {
  if (--targets->references == 0) {
    Free(targets);
    return;
  }
  targets->replaced = true;
  targets->nextReplaced = replaced_;
  replaced_ = targets;
}

void GEMPEvent::Free(Targets* targets) {
  if (targets->replaced) {
    // Unlinked before its memory goes, or TargetFreed would follow a dangling link.
    Targets** link = &replaced_;
    while (*link != targets) link = &(*link)->nextReplaced;
    *link = targets->nextReplaced;
  }
  targets->~Targets();
  ::operator delete(targets);
}

// A listener removed while a delivery held its array was removed from a copy, so only replaced
// arrays still list it, and only deliveries see them: they are changed in place.
void GEMPEvent::TargetFreed(const void* target) {
  for (Targets* held = replaced_; held; held = held->nextReplaced) {
    void** const entries = held->Begin();
    // Entries are nulled, not closed up, so a walk's position and end stay valid.
    std::replace(entries, entries + held->count, const_cast<void*>(target),
                 static_cast<void*>(nullptr));
  }
}
