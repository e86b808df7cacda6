/*
 * Plays haptic taps, singly or as a timed run, and checks the player's vibration setting before
 * each one. VibrateSequence starts the Sequence routine on the caller's component; the routine
 * waits, then calls Vibrate for each tap. Vibrate reads the settings anew each time, so switching
 * vibration off in mid-run silences the taps that remain without ending the run.
 */
#include "Scripts/Utils/VibrationUtils.h"

#include <map>

#include "Scripts/Manager/DataManager.h"
#include "engine/platform/Haptics.h"

namespace {

const std::map<VibrationUtils::VibrationType, engine::HapticPattern>& _vibrationMethods() {
  static const std::map<VibrationUtils::VibrationType, engine::HapticPattern> methods{
      {VibrationUtils::VibrationType::Small, engine::HapticPattern::Peek},
      {VibrationUtils::VibrationType::Tiny, engine::HapticPattern::Pop},
      {VibrationUtils::VibrationType::Normal, engine::HapticPattern::Default},
  };
  return methods;
}

engine::Routine Sequence(float delayBetweenVibro, int32_t times,
                         VibrationUtils::VibrationType vibrationType, float delay, bool loop,
                         bool iphone6) {
  co_await engine::Seconds(delay);
  // loop is tested first, so times is ignored in an endless run; without loop, a times of 0 or
  // less plays nothing.
  for (int32_t i = 0; loop || i < times; ++i) {
    VibrationUtils::Vibrate(iphone6, vibrationType);
    // Each pass has to yield. An endless run with no delay would otherwise never hand control back
    // to the frame.
    if (delayBetweenVibro > 0.0f)
      co_await engine::Seconds(delayBetweenVibro);
    else
      co_await engine::NextFrame();
  }
}

}  // namespace

void VibrationUtils::Vibrate(bool, VibrationType vibrationType) {
  // Before the settings are loaded nobody has allowed vibration yet.
  const GameSettingsDataObject* settings = DataManager::GameSettings();
  if (!settings || !settings->EnableVibration) return;
  const auto method = _vibrationMethods().find(vibrationType);
  // A value with no entry in the table plays nothing.
  if (method == _vibrationMethods().end()) return;
  engine::Haptics::Current().Play(method->second);
}

engine::RoutineId VibrationUtils::VibrateSequence(engine::Component& component,
                                                  float delayBetweenVibro, int32_t times,
                                                  VibrationType vibrationType, float delay,
                                                  bool loop, bool iphone6) {
  return component.StartRoutine(
      Sequence(delayBetweenVibro, times, vibrationType, delay, loop, iphone6));
}
