/*
 * Sends vibration requests through VibrationUtils, singly and as timed sequences, and reads back
 * the pulses recorded by the current Haptics. Tests flip the switch in the settings object held by
 * the fixture and advance frames with Step, so the expected tap counts follow from frames times
 * frame length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Manager/DataManager.h"
#include "Scripts/Utils/VibrationUtils.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Canvas.h"
#include "support/DataManagerTestAccess.h"
#include "support/GameFixture.h"

namespace {

using Type = VibrationUtils::VibrationType;
using engine::HapticPattern;

class VibrationTest : public GameFixture {
 protected:
  VibrationTest() : GameFixture(Store::Empty) { settings = &DataManagerTestAccess::UseSettings(); }

  // Keeps the order of the pulses but drops their frames, so a test about timing reads Pulses()
  // itself.
  std::vector<HapticPattern> Played() const {
    std::vector<HapticPattern> patterns;
    for (const engine::HapticPulse& p : engine::Haptics::Current().Pulses())
      patterns.push_back(p.pattern);
    return patterns;
  }
  engine::Component& Host() {
    return *Load(R"({"name": "Island", "components": [{"type": "Canvas"}]})")
                .GetComponent<engine::Canvas>();
  }

  GameSettingsDataObject* settings = nullptr;
};

TEST_F(VibrationTest, EachTypePlaysItsPatternOnlyWhenAllowed) {
  VibrationUtils::Vibrate(true, Type::Small);
  VibrationUtils::Vibrate(false, Type::Tiny);
  VibrationUtils::Vibrate(true, Type::Normal);
  EXPECT_EQ(Played(),
            (std::vector{HapticPattern::Peek, HapticPattern::Pop, HapticPattern::Default}));

  settings->EnableVibration = false;
  VibrationUtils::Vibrate(true, Type::Small);
  DataManager::ResetForTests();
  VibrationUtils::Vibrate(true, Type::Small);
  EXPECT_EQ(Played().size(), 3u) << "switched off, and before the settings are loaded";
}

TEST_F(VibrationTest, SequenceWaitsThenTapsTheGivenNumberOfTimes) {
  engine::Component& island = Host();
  VibrationUtils::VibrateSequence(island, 0.01f, 10, Type::Small, 0.1f, false, true);
  // Four frames of 0.02 s make 0.08 s, short of the 0.1 s delay; the next 60 add 1.2 s, room for
  // ten taps even at one per frame.
  Step(4, 0.02f);
  EXPECT_TRUE(Played().empty()) << "still inside the first 0.1 s";
  Step(60, 0.02f);
  EXPECT_EQ(Played(), std::vector<HapticPattern>(10, HapticPattern::Peek));
  const auto& pulses = engine::Haptics::Current().Pulses();
  EXPECT_GT(pulses[1].frame, pulses[0].frame) << "taps are spread over frames";
}

TEST_F(VibrationTest, SwitchedOffTheSequenceStillRunsItsWaits) {
  settings->EnableVibration = false;
  VibrationUtils::VibrateSequence(Host(), 0.1f, 10, Type::Tiny, 0.0f, false, false);
  // 26 frames make 0.52 s, so five of the ten 0.1 s waits pass unfelt. A sequence that paused
  // while switched off would still have ten taps to give.
  Step(26, 0.02f);  // past the fifth wait
  EXPECT_TRUE(Played().empty());
  settings->EnableVibration = true;
  Step(60, 0.02f);
  EXPECT_EQ(Played().size(), 5u) << "only the taps still ahead are felt";
}

TEST_F(VibrationTest, ALoopingSequenceTapsEveryFrameUntilItsComponentGoes) {
  engine::Component& island = Host();
  VibrationUtils::VibrateSequence(island, 0.0f, 1, Type::Normal, 0.0f, true, false);
  Step(20);
  const size_t tapped = Played().size();
  // One frame of slack for the start, and below one for the end.
  EXPECT_GE(tapped, 19u);
  Scene().Destroy(island.GetSceneObject());
  Step(20);
  EXPECT_LE(Played().size(), tapped + 1);
}

}  // namespace
