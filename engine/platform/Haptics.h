#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/EngineService.h"

namespace engine {

// The device's haptic patterns.
enum class HapticPattern { Peek, Pop, Default };

struct HapticPulse {
  HapticPattern pattern = HapticPattern::Default;
  int64_t frame = 0;
  double unscaledTime = 0.0;
};

// Plays haptic patterns. This desktop implementation has no motor: it records every pulse, so
// tests and the bot can see what the device would have felt. A controller rumble replaces it
// through Engine::InstallService.
class Haptics : public EngineService {
 public:
  static Haptics& Current();

  virtual void Play(HapticPattern pattern);

  const std::vector<HapticPulse>& Pulses() const { return pulses_; }
  void ClearPulses() { pulses_.clear(); }

 private:
  std::vector<HapticPulse> pulses_;
};

}  // namespace engine
