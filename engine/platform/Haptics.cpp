/*
 * Records each pulse with the frame count and unscaled game time at which it was played.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

Haptics& Haptics::Current() {
  return Engine::Current().Service<Haptics>();
}

void Haptics::Play(HapticPattern pattern) {
  pulses_.push_back({pattern, Time::FrameCount(), Time::UnscaledGameTime()});
}

}  // namespace engine
