#pragma once

#include "Scripts/Interfaces/Payload.h"

// One subscribed handler: the listener (as the interface it implements) and a thunk that calls
// that interface's handler method. Two handlers are equal when both parts are.
struct GEMPHandler {
  using Thunk = void (*)(void* target, Payload* data);

  void* target = nullptr;
  Thunk thunk = nullptr;

  void operator()(Payload* data) const { thunk(target, data); }
  friend bool operator==(const GEMPHandler&, const GEMPHandler&) = default;
};
