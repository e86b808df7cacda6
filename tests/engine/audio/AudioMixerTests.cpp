/*
 * Checks how mixer groups turn decibels into gain and how that gain reaches a playing source. The
 * first tests call the conversion and the JSON parser directly. The scene tests share the engine's
 * live mixer, set volumes on it through exposed names or groups, then step the engine so the null
 * backend's voice can be read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "support/SceneFixture.h"

TEST(AudioMixerGroup, DecibelsMapToGainWithMinus80AsSilence) {
  // The curve is 10^(dB/20), so -20 gives 10^-1 = 0.1. The table caps it at the top, where 40 dB
  // expects the same 10 as 20 dB, and expects 0 from -80 down.
  const struct {
    float decibels;
    float gain;
  } cases[] = {{0.0f, 1.0f},   {-6.0206f, 0.5f},     {-20.0f, 0.1f}, {20.0f, 10.0f},
               {40.0f, 10.0f}, {-79.9f, 1.0116e-4f}, {-80.0f, 0.0f}, {-120.0f, 0.0f}};
  for (const auto& c : cases)
    EXPECT_NEAR(engine::AudioMixerGroup::DecibelsToGain(c.decibels), c.gain, 1e-4f) << c.decibels;
}

TEST(AudioMixer, ParseErrorsNameTheField) {
  const struct {
    const char* json;
    const char* reason;
  } cases[] = {
      {"[]", "not a JSON object"},
      {R"({"groups": []})", "groups:"},
      {R"({"groups": [{"name": "A"}, {"name": "A"}]})", "groups[1].name"},
      {R"({"groups": [{"name": "A/B"}]})", "groups[0].name"},
      {R"({"groups": [{"name": "M", "parent": "Later"}, {"name": "Later"}]})", "groups[0].parent"},
      {R"({"groups": [{"name": "M", "volume": "loud"}]})", "groups[0].volume"},
      {R"({"groups": [{"name": "M"}], "exposed": {"FX": "Effects"}})", "exposed.FX"},
  };
  // The reason is matched as a substring, so the wording of an error may change as long as it
  // still holds the path of the offending field.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::AudioMixer::Parse("m", c.json, error)) << c.json;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " gave: " << error;
  }
}

class AudioMixerScene : public SceneFixture {
 protected:
  // Casting to a reference throws std::bad_cast if the engine runs another backend, so the test
  // fails here and not on a null pointer later.
  engine::NullAudioBackend& Backend() {
    return dynamic_cast<engine::NullAudioBackend&>(
        Engine().Service<engine::AudioSystem>().Backend());
  }
};

TEST_F(AudioMixerScene, TheGameMixerHasMasterMusicEffectsAndExposesTheirVolumes) {
  const auto mixer = Engine().Service<engine::AudioSystem>().Mixer("AudioMixer");
  ASSERT_TRUE(mixer);
  std::vector<std::string> paths;
  for (const auto& g : mixer->FindMatchingGroups("Master")) paths.push_back(g->Path());
  // The order matters: the parent comes before its children. "Mast" finds nothing below, so the
  // start of a group's name is not enough to match it.
  EXPECT_EQ(paths, (std::vector<std::string>{"Master", "Master/Music", "Master/Effects"}));
  EXPECT_TRUE(mixer->FindMatchingGroups("Mast").empty());

  float fx = 1.0f;
  EXPECT_TRUE(mixer->GetFloat("FXVolume", fx));
  EXPECT_TRUE(mixer->SetFloat("MusicVolume", -10.0f));
  EXPECT_FLOAT_EQ(mixer->FindMatchingGroups("Master/Music")[0]->VolumeDecibels(), -10.0f);
  EXPECT_FALSE(mixer->SetFloat("Nope", 0.0f));
  // The live mixer is one per engine, and the authored asset is untouched by it.
  EXPECT_EQ(Engine().Service<engine::AudioSystem>().Mixer("AudioMixer"), mixer);
  EXPECT_NE(mixer->Instantiate()->Groups()[1]->VolumeDecibels(), -10.0f);
}

TEST_F(AudioMixerScene, ASourceIsScaledByItsGroupAndEveryGroupAbove) {
  engine::SceneObject& root = Load(R"({"name": "Speaker", "components": [{"type": "AudioSource",
      "fields": {"clip": "silence", "volume": 0.5, "loop": true,
                 "outputMixer": "AudioMixer", "outputGroup": "Master/Effects"}}]})");
  auto* source = root.GetComponent<engine::AudioSource>();
  const auto mixer = Engine().Service<engine::AudioSystem>().Mixer("AudioMixer");
  mixer->SetFloat("FXVolume", -20.0f);
  mixer->FindMatchingGroups("Master")[0]->SetVolumeDecibels(-6.0206f);
  source->Play();
  Step();
  const auto* voice = Backend().Find(source->ClipVoice());
  ASSERT_TRUE(voice);
  // Source volume 0.5, times 0.1 for Effects at -20 dB, times 0.5 for Master at -6.0206 dB, gives
  // 0.025.
  EXPECT_NEAR(voice->settings.gain, 0.5f * 0.1f * 0.5f, 1e-4f);

  // The voice is already playing, so this shows that a mixer change reaches it on the next step.
  // The source loops, which keeps the voice there to be found.
  mixer->SetFloat("FXVolume", -80.0f);
  Step();
  EXPECT_EQ(Backend().Find(source->ClipVoice())->settings.gain, 0.0f);
}

TEST_F(AudioMixerScene, AnUnknownOutputGroupIsOneErrorLine) {
  Load(R"({"name": "Speaker", "components": [{"type": "AudioSource",
      "fields": {"outputMixer": "AudioMixer", "outputGroup": "Master/Voices"}}]})");
  EXPECT_TRUE(Log().Contains("Speaker: mixer AudioMixer has no group \"Master/Voices\""));
}
