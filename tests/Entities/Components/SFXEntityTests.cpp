/*
 * Tests game sound from the clip library up to the sources that play it. AudioData finds clips and
 * turns the music and effects volumes on and off through the mixer, keeping the settings in step;
 * SFXEntity plays requests addressed to its object on a set of AudioSources that grows when all
 * are busy. The fixture starts with an empty store, so a test that needs settings must install
 * them before AudioData::Initialize. Time passes only through Step and StepUntil.
 */
#include <gtest/gtest.h>

#include "Scripts/Entities/Components/SFXEntity.h"
#include "Scripts/Interfaces/Messages/AnalyticsSoundMessages.h"
#include "Scripts/Manager/AudioData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "support/DataManagerTestAccess.h"
#include "support/GameFixture.h"

using Type = SFXEntity::SoundEventType;

class SoundTest : public GameFixture {
 protected:
  // The sound library and the settings are each test's to set up.
  SoundTest() : GameFixture(Store::Empty) {}

  // The source gets spatial values of its own so that a test can tell whether an added source
  // copied them.
  SFXEntity& Entity() {
    engine::SceneObject& root = Load(R"({"name": "Cell", "components": [
        {"type": "AudioSource", "fields": {"spatialBlend": 0.7, "rolloffMode": "Linear",
                                           "minDistance": 2, "maxDistance": 30}},
        {"type": "SFXEntity"}]})");
    return *root.GetComponent<SFXEntity>();
  }
  // Calls the handler directly instead of going through the bus. An objectId of 0 stands for the
  // entity's own id.
  void Send(SFXEntity& entity, Type type, float volume = 1.0f, int32_t objectId = 0) {
    SoundPlay_Message m(objectId ? objectId : entity.ObjectId(), SoundEffect::UI_Click, type, -1,
                        volume, 1);
    entity.I_SoundPlay(&m);
  }
  float Exposed(const char* name) {
    // An unlikely starting value, so that a parameter the mixer failed to fill in does not pass
    // for a real volume.
    float value = 123.0f;
    EXPECT_TRUE(AudioData::Mixer()->GetFloat(name, value));
    return value;
  }
  engine::NullAudioBackend& Backend() {
    // Casting to a reference throws if another backend is in use, so a wrong setup fails at once.
    return dynamic_cast<engine::NullAudioBackend&>(
        Engine().Service<engine::AudioSystem>().Backend());
  }
  int FramesPastClip() {
    // Clip length in frames at 60 a second, rounded down, plus two so that the clip has surely
    // ended.
    return static_cast<int>(Assets().Load<engine::AudioClip>("silence")->Length() * 60.0f) + 2;
  }
};

TEST_F(SoundTest, ClipLookupReturnsSilenceOrLogsAndGivesTheErrorClip) {
  // Index -1 leaves the choice to the lookup, and any other index must exist in the list. UI_Click
  // has a single clip, so 0 is found and 1 is not; NONE has no clips, so even -1 fails.
  const struct {
    SoundEffect effect;
    int index;
    const char* clip;
    const char* line;
  } cases[] = {
      {SoundEffect::UI_Click, -1, "silence", nullptr},
      {SoundEffect::UI_Click, 0, "silence", nullptr},
      {SoundEffect::UI_Click, 1, "error", "Index 1 not found in UI_Click list"},
      {SoundEffect::NONE, -1, "error", "Audio clips of NONE list is empty"},
      {SoundEffect::NONE, 0, "error", "Index 0 not found in NONE list"},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so that exactly one line can be demanded below.
    Log().lines.clear();
    const auto clip = AudioData::GetAudioClip(c.effect, c.index);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), c.clip) << c.index;
    if (c.line) {
      ASSERT_EQ(Log().lines.size(), 1u) << c.line;
      EXPECT_EQ(Log().lines[0].text, c.line);
      EXPECT_EQ(Log().lines[0].level, engine::LogLevel::Error);
    } else {
      EXPECT_TRUE(Log().lines.empty()) << Log().lines[0].text;
    }
  }
  const auto error = AudioData::GetAudioClip(SoundEffect::NONE, 5);
  EXPECT_EQ(error->FrameCount(), 1);
  EXPECT_EQ(error->Frequency(), 44100);
}

TEST_F(SoundTest, TheSwitchesMuteAtLoadingAndFlipBackToTheAuthoredVolumes) {
  // Music starts on and sounds off, so Initialize has to leave one volume alone and mute the
  // other.
  GameSettingsDataObject& settings =
      DataManagerTestAccess::UseSettings({.EnableMusic = true, .EnableSounds = false});
  AudioData::MusicMixer()->SetVolumeDecibels(-7.0f);  // as if authored so
  AudioData::Initialize();
  // Muting means -80 decibels on the exposed parameter.
  EXPECT_EQ(Exposed("FXVolume"), -80.0f);
  EXPECT_EQ(Exposed("MusicVolume"), -7.0f);

  // Despite its name the call flips the setting: sounds were off, so they come on at 0 decibels.
  // EnableMusic works alike, and its first call below switches the music off.
  AudioData::EnableSFX();
  EXPECT_TRUE(settings.EnableSounds);
  EXPECT_EQ(Exposed("FXVolume"), 0.0f);
  AudioData::EnableMusic();
  EXPECT_FALSE(settings.EnableMusic);
  EXPECT_EQ(Exposed("MusicVolume"), -80.0f);
  AudioData::EnableMusic();
  // Unmuting returns to the volume the mixer had at Initialize, -7, and not to 0.
  EXPECT_EQ(Exposed("MusicVolume"), -7.0f);
  EXPECT_EQ(AudioData::SFXMixer()->Path(), "Master/Effects");
}

TEST_F(SoundTest, WithoutSettingsTheVolumesStayAsAuthored) {
  AudioData::Initialize();
  // With no settings object there is nothing to flip: the call logs an error and leaves the volume
  // alone.
  AudioData::EnableSFX();
  EXPECT_EQ(Exposed("FXVolume"), 0.0f);
  EXPECT_TRUE(Log().Contains("Data is null"));
}

TEST_F(SoundTest, OverlappingOneShotsGrowTheSourcesThenReuseThem) {
  SFXEntity& entity = Entity();
  // No step runs between the requests, so each finds the earlier sources still busy: one loaded
  // source and two added make three.
  for (int i = 0; i < 3; ++i) Send(entity, Type::PlayWithCustomVolume);
  ASSERT_EQ(entity.AudioSources().size(), 3u);
  // The last source added must sound like the authored one, so its spatial settings are compared
  // with those in Entity.
  const engine::AudioSource& added = *entity.AudioSources()[2].Get();
  EXPECT_FLOAT_EQ(added.SpatialBlend(), 0.7f);
  EXPECT_EQ(added.RolloffMode(), engine::AudioRolloffMode::Linear);
  EXPECT_EQ(added.MinDistance(), 2.0f);
  EXPECT_EQ(added.MaxDistance(), 30.0f);
  EXPECT_EQ(added.OutputAudioMixerGroup(), AudioData::SFXMixer());
  EXPECT_EQ(entity.AudioSources()[0]->OutputAudioMixerGroup(), AudioData::SFXMixer());

  StepUntil([&] { return !entity.AudioSources()[0]->IsPlaying(); }, FramesPastClip());
  // The first source is free again and must be taken before another is added.
  Send(entity, Type::PlayWithCustomVolume);
  EXPECT_EQ(entity.AudioSources().size(), 3u) << "a finished source plays the next one-shot";
  EXPECT_TRUE(entity.AudioSources()[0]->IsPlaying());
  // A one-shot leaves the source's own clip alone.
  EXPECT_FALSE(entity.AudioSources()[0]->Clip());
}

TEST_F(SoundTest, ACustomVolumeIsTheVolumeHeard) {
  SFXEntity& entity = Entity();
  Send(entity, Type::PlayWithCustomVolume, 0.25f);
  const engine::AudioSource& source = *entity.AudioSources()[0].Get();
  EXPECT_FLOAT_EQ(source.Volume(), 0.25f);
  // The gain reaching the backend is what is heard. Were the volume applied both to the source and
  // to the one-shot, it would be 0.0625.
  EXPECT_FLOAT_EQ(Backend().Find(source.OneShotVoices()[0])->settings.gain, 0.25f);
}

TEST_F(SoundTest, OnlyRequestsForItsOwnObjectOfTheRightRecordAreHeard) {
  SFXEntity& entity = Entity();
  Send(entity, Type::PlayWithCustomVolume, 1.0f, entity.ObjectId() + 1);
  // Carries the right id in the wrong record type, so it has to be turned away by type.
  Boxed<int32_t> otherRecord(entity.ObjectId());
  entity.I_SoundPlay(&otherRecord);
  entity.I_SoundPlay(nullptr);
  EXPECT_FALSE(entity.AudioSources()[0]->IsPlaying());
  EXPECT_EQ(entity.ObjectId(), entity.GetSceneObject().GetInstanceID());
}

TEST_F(SoundTest, ALoopPlaysOnUntilStoppedAndPauseHoldsIt) {
  SFXEntity& entity = Entity();
  Send(entity, Type::PlayLoop, 0.5f);
  engine::AudioSource& source = *entity.AudioSources()[0].Get();
  EXPECT_TRUE(source.Loop());
  EXPECT_EQ(source.Clip()->Name(), "silence");
  // Three clip lengths on, a sound that did not loop would have ended.
  Step(FramesPastClip() * 3);
  EXPECT_TRUE(source.IsPlaying());

  Send(entity, Type::Pause);
  EXPECT_FALSE(source.IsPlaying());
  // Play after Pause carries on with the same source, which still has its loop flag.
  Send(entity, Type::Play, 0.5f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(source.Loop());
  Send(entity, Type::Stop);
  EXPECT_FALSE(source.IsPlaying());
  // A stopped loop must not start again by itself.
  Step(FramesPastClip());
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(entity.AudioSources().size(), 1u);
}

TEST_F(SoundTest, AnObjectWithoutASourceGetsOne) {
  engine::SceneObject& root = Load(R"({"name": "Bare", "components": [{"type": "SFXEntity"}]})");
  SFXEntity& entity = *root.GetComponent<SFXEntity>();
  // The entity adds the source itself, and the next check shows that it sits on the same object.
  ASSERT_EQ(entity.AudioSources().size(), 1u);
  EXPECT_EQ(entity.AudioSources()[0].Get(), root.GetComponent<engine::AudioSource>());
}
