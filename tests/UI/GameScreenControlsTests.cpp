/*
 * Plays the game screen's controls through simulated pointer and key input: the settings switches,
 * the pause and the stick. SetUp fixes the screen size and starts the audio before it loads the
 * screen, and Click and PressEscape run one frame after their input so that it takes effect.
 * Results are read from where the controls act: the mixer, the haptics, the saved settings, the
 * time scale and the recorded bus messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <glm/vec2.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Interfaces/Messages/FlowMessages.h"
#include "Scripts/Interfaces/Messages/InputMessages.h"
#include "Scripts/Manager/AudioData.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Utils/VibrationUtils.h"
#include "UI/GameScreenFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "support/BusRecorder.h"

namespace {

class GameScreenControlsTest : public GameScreenFixture {
 protected:
  void SetUp() override {
    // The size comes before LoadScreen so that the screen is laid out for 540 x 960; Centre's
    // positions depend on that layout.
    engine::Screen::Current().SetSize(540, 960);
    AudioData::Initialize();
    LoadScreen();
  }
  void Click(std::string_view name) {
    engine::PointerEvents::Click(*Find(name), Centre(name));
    Step(1);
  }
  // World rectangles and pointer positions share one space, so the result can be passed straight
  // to the input calls. A rectangle at (20, 40) of size (100, 60) gives (70, 70).
  glm::vec2 Centre(std::string_view name) const {
    const engine::Rect rect = Find(name)->GetComponent<engine::RectTransform>()->WorldRect();
    return rect.min + rect.size * 0.5f;
  }
  // The value is in decibels, where 0 is an unchanged level and not silence; a muted channel reads
  // kMutedDecibels.
  static float Volume(const char* exposed) {
    float decibels = 0.0f;
    EXPECT_TRUE(AudioData::Mixer()->GetFloat(exposed, decibels)) << exposed;
    return decibels;
  }
  // The key goes down and up before the frame runs, so the press is seen only if the input keeps
  // it beyond the release.
  void PressEscape() {
    engine::Input::Current().SetKey(engine::Key::Escape, true);
    engine::Input::Current().SetKey(engine::Key::Escape, false);
    Step(1);
  }
  // Reads the file anew on each call, so it shows what has been written so far. A file that cannot
  // be opened gives an empty string, and the searches in it fail.
  std::string SettingsFile() const {
    std::ifstream file(Folder() / "gs.dat");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

TEST_F(GameScreenControlsTest, TheGearsSwitchesActAtOnceAndOutliveARestart) {
  // Both volumes are taken before a switch is touched: effects is what switching the sounds on
  // again must restore, and music proves at the end that there was something to mute.
  const float music = Volume("MusicVolume");
  const float effects = Volume("FXVolume");
  Click("SettingsButton");
  ASSERT_TRUE(Shown("SettingsPanel"));
  EXPECT_EQ(TextOf("Music"), "Music: On");

  Click("Music");
  Click("Sounds");
  Click("Vibration");
  EXPECT_EQ(Volume("MusicVolume"), AudioData::kMutedDecibels);
  EXPECT_EQ(Volume("FXVolume"), AudioData::kMutedDecibels);
  // Drops the pulses recorded so far, so that only the direct Vibrate call below is measured.
  engine::Haptics::Current().ClearPulses();
  VibrationUtils::Vibrate(true, VibrationUtils::VibrationType::Small);
  EXPECT_TRUE(engine::Haptics::Current().Pulses().empty()) << "vibration is off at once";
  EXPECT_EQ(TextOf("Music"), "Music: Off");
  EXPECT_NE(SettingsFile().find("\"EnableVibration\": false"), std::string::npos) << SettingsFile();

  // Sounds goes back on while Music stays off, so the restart has to bring back one switch in each
  // position.
  Click("Sounds");
  EXPECT_EQ(Volume("FXVolume"), effects) << "back to the authored volume";

  // The saved choice must reach the mixer through these two calls alone: the volumes are checked
  // before the screen is loaded again.
  RestartProcess();
  ASSERT_TRUE(DataManager::Init());
  AudioData::Initialize();
  EXPECT_EQ(Volume("MusicVolume"), AudioData::kMutedDecibels) << "the choice was saved";
  EXPECT_EQ(Volume("FXVolume"), effects);
  EXPECT_FALSE(DataManager::GameSettings()->EnableVibration);
  LoadScreen();
  Click("SettingsButton");
  EXPECT_EQ(TextOf("Music"), "Music: Off");
  EXPECT_EQ(TextOf("Sounds"), "Sounds: On");
  Click("CloseButton");
  EXPECT_FALSE(Shown("SettingsPanel"));
  EXPECT_NE(music, AudioData::kMutedDecibels) << "the test's premise: music was audible";
}

TEST_F(GameScreenControlsTest, EscapePausesTheGameUnderAPanelAndBacksOutAgain) {
  BusRecorder bus;
  // Keep returns a reference to a list that grows as messages arrive, so it is taken once and read
  // again after each step of the test.
  const std::vector<GamePause_Message>& pauses = bus.Keep<GamePause_Message>();
  PressEscape();
  ASSERT_TRUE(Shown("PausePanel"));
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_TRUE(pauses[0].IsPaused) << "the game's pause flag is set";
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "nothing moves behind the panel";
  const std::vector<GEMP::Events> heard = bus.Events();
  EXPECT_NE(std::find(heard.begin(), heard.end(), GEMP::Events::ReleaseJoystick), heard.end());

  // Settings from the pause; the key closes them first, then the pause.
  engine::PointerEvents::Click(
      Find("PausePanel")->GetTransform().GetChild(0)->GetChild(2)->GetSceneObject(), {0, 0});
  Step(1);
  EXPECT_TRUE(Shown("SettingsPanel"));
  // Settings lies over the pause, so this press closes Settings alone. The message count goes from
  // 1 to 2 only with the next press, which shows that the game stayed paused in between.
  PressEscape();
  EXPECT_FALSE(Shown("SettingsPanel"));
  EXPECT_TRUE(Shown("PausePanel"));
  PressEscape();
  EXPECT_FALSE(Shown("PausePanel"));
  ASSERT_EQ(pauses.size(), 2u);
  EXPECT_FALSE(pauses[1].IsPaused);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

  // The second round leaves the pause by its button instead of the key and must send the same pair
  // of messages, making four in all.
  PressEscape();
  Click("ResumeButton");
  EXPECT_FALSE(Shown("PausePanel"));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  ASSERT_EQ(pauses.size(), 4u);
  EXPECT_TRUE(pauses[2].IsPaused);
  EXPECT_FALSE(pauses[3].IsPaused);
}

// A press that lands on a button belongs to the button however far the finger then drags: it
// never becomes a press on the stick beneath the drag, so the character stays put.
TEST_F(GameScreenControlsTest, APressOnAButtonNeverStartsTheStick) {
  BusRecorder bus;
  const std::vector<JoystickInput_Message>& stick = bus.Keep<JoystickInput_Message>();
  engine::Input& input = engine::Input::Current();
  input.PressPointer(Centre("SettingsButton"));
  Step(1);
  // Four moves, at 0.25, 0.5, 0.75 and 1, each with a frame of its own; the last puts the pointer
  // on the stick's centre. Quarters are exact in a float, so the loop does reach 1.
  for (float t = 0.25f; t <= 1.0f; t += 0.25f) {
    input.MovePointer(Centre("SettingsButton") +
                      (Centre("Joystick") - Centre("SettingsButton")) * t);
    Step(1);
  }
  input.ReleasePointer(Centre("Joystick"));
  Step(1);
  EXPECT_TRUE(stick.empty());
  EXPECT_FALSE(Shown("SettingsPanel")) << "released elsewhere is no click";

  input.PressPointer(Centre("Joystick"));
  Step(1);
  input.ReleasePointer(Centre("Joystick"));
  Step(1);
  EXPECT_FALSE(stick.empty()) << "the test's premise: a press on the stick starts it";
}

}  // namespace
