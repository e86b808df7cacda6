#pragma once

#include <set>
#include <string>
#include <vector>

#include "Scripts/Manager/Data/UnlockState.h"
#include "engine/core/EnumEntries.h"

// Why a per-state table cannot stand: the first entry whose state an earlier entry already has,
// or empty. Such tables hold one entry per state, so a repeat would silently lose one of them.
template <class Entry, class StateOf>
std::string RepeatedState(const std::vector<Entry>& list, StateOf stateOf) {
  std::set<UnlockState> seen;
  for (size_t i = 0; i < list.size(); ++i) {
    const UnlockState state = stateOf(list[i]);
    if (seen.insert(state).second) continue;
    std::string reason = "entry ";
    reason += std::to_string(i);
    reason += " repeats the state ";
    reason += engine::FindEnumName(EnumEntries(state), static_cast<int64_t>(state));
    return reason;
  }
  return {};
}
