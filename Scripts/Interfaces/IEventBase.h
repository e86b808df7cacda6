#pragma once

// Marker root of the listener interfaces. Listener interfaces derive from it virtually, so an
// object that implements several of them has exactly one IEventBase.
class IEventBase {
 public:
  virtual ~IEventBase() = default;
};
