/*
 * Plays clips through an AudioSource in a headless engine and reads the resulting voices from the
 * null backend. Time moves only through Step, so ends of clips are tested by counting frames,
 * while Play, Pause and UnPause are checked right after the call.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "support/SceneFixture.h"

class AudioSourceTest : public SceneFixture {
 protected:
  // The returned reference belongs to the loaded scene. Position, rolloff and minimum distance are
  // picked up again by the looping test, so changing them here means changing its expectations.
  engine::AudioSource& Speaker() {
    engine::SceneObject& root = Load(R"({"name": "Speaker",
        "transform": {"position": [3, 0, 4]},
        "components": [{"type": "AudioSource", "fields": {"clip": "silence", "spatialBlend": 1,
                        "rolloffMode": "Linear", "minDistance": 2, "maxDistance": 9}}]})");
    return *root.GetComponent<engine::AudioSource>();
  }
  engine::NullAudioBackend& Backend() {
    return dynamic_cast<engine::NullAudioBackend&>(
        Engine().Service<engine::AudioSystem>().Backend());
  }
  float ClipLength() { return Assets().Load<engine::AudioClip>("silence")->Length(); }
};

TEST_F(AudioSourceTest, AHeadlessEngineHearsThroughTheNullBackend) {
  EXPECT_EQ(Engine().Service<engine::AudioSystem>().Backend().Name(), "null");
}

TEST_F(AudioSourceTest, AClipEndsAfterItsLengthUnlessItLoops) {
  engine::AudioSource& source = Speaker();
  // At 60 frames a second the cast drops any part frame, and the two extra frames make up for it:
  // 0.33 s is 19.8 frames, cut to 19, then 21.
  const int framesPastEnd = static_cast<int>(ClipLength() * 60.0f) + 2;
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  Step(framesPastEnd);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  source.Play();
  Step(framesPastEnd * 3);
  EXPECT_TRUE(source.IsPlaying());
  const auto* voice = Backend().Find(source.ClipVoice());
  EXPECT_TRUE(voice->settings.loop);
  EXPECT_EQ(voice->settings.rolloff, engine::AudioRolloffMode::Linear);
  EXPECT_EQ(voice->settings.position, glm::vec3(3, 0, 4));
  EXPECT_EQ(voice->settings.minDistance, 2.0f);
}

TEST_F(AudioSourceTest, OneShotsOverlapKeepTheClipAndAreDroppedWhenDone) {
  engine::AudioSource& source = Speaker();
  source.SetVolume(0.8f);
  // 100 mono samples at a rate of 100 last exactly one second, which the step count below relies
  // on.
  auto other = std::make_shared<engine::AudioClip>("beep", 1, 100, std::vector<int16_t>(100));
  source.PlayOneShot(other, 0.5f);
  source.PlayOneShot(other, 0.5f);
  ASSERT_EQ(source.OneShotVoices().size(), 2u);
  EXPECT_EQ(source.Clip()->Name(), "silence");
  // The one-shot's scale multiplies the source's volume: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(Backend().Find(source.OneShotVoices()[0])->settings.gain, 0.4f);
  EXPECT_TRUE(source.IsPlaying());
  Step(61 + 1);  // one second of clip, then the frame that sweeps it
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.OneShotVoices().empty());
  EXPECT_EQ(Backend().Voices().size(), 0u);
}

TEST_F(AudioSourceTest, PauseHoldsAndUnPauseResumesButNeverStartsAStoppedSource) {
  engine::AudioSource& source = Speaker();
  // Nothing has played yet, so there is no pause to lift and the source must stay silent.
  source.UnPause();
  EXPECT_FALSE(source.IsPlaying());
  source.SetLoop(true);
  source.Play();
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.IsPaused());
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  source.GetSceneObject().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}
