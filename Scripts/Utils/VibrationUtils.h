#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Haptic taps, played only while the player's settings allow vibration.
class VibrationUtils {
 public:
  enum class VibrationType : int32_t { Small = 0, Tiny = 1, Normal = 2 };

  // iphone6 is kept for the callers' sake; no device needs it any more.
  static void Vibrate(bool iphone6, VibrationType vibrationType);
  // After delay seconds of game time, taps times times (forever with loop), delayBetweenVibro
  // seconds apart (a frame apart when that is 0 or less). Runs on component and stops with it;
  // with vibration off it still waits, silently.
  static engine::RoutineId VibrateSequence(engine::Component& component, float delayBetweenVibro,
                                           int32_t times, VibrationType vibrationType, float delay,
                                           bool loop, bool iphone6);
};
