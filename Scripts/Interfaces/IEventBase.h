#pragma once

// Marker root of the listener interfaces. Listener interfaces derive from it virtually, so an
// object that implements several of them has exactly one IEventBase.
class IEventBase {
 public:
  // Told of every listener as it is destroyed. The bus installs it: a delivery under way still
  // lists a listener that an earlier handler removed, and must not call it once it is freed.
  using DestroyedHook = void (*)(const IEventBase* listener);

  virtual ~IEventBase() {
    if (destroyedHook_) destroyedHook_(this);
  }

  static void SetDestroyedHook(DestroyedHook hook) { destroyedHook_ = hook; }

 private:
  static inline DestroyedHook destroyedHook_ = nullptr;
};
