#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioRolloffMode.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

// Plays its clip, and any number of overlapping one-shots, at its object's position through an
// optional mixer group. Deactivating the object stops it.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  void Fields(FieldVisitor& v) override;

  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  // Stops what the source's clip was playing; one-shots go on.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float SpatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  AudioRolloffMode RolloffMode() const { return rolloffMode_; }
  void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }
  float MinDistance() const { return minDistance_; }
  void SetMinDistance(float distance) { minDistance_ = distance; }
  float MaxDistance() const { return maxDistance_; }
  void SetMaxDistance(float distance) { maxDistance_ = distance; }
  bool PlayOnAwake() const { return playOnAwake_; }
  const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return output_; }
  void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    output_ = std::move(group);
  }

  // The clip from its start.
  void Play();
  void Stop();
  void Pause();
  // Resumes what Pause paused; nothing else starts.
  void UnPause();
  // True while the clip or any one-shot is playing; a paused source is not playing.
  bool IsPlaying() const;
  bool IsPaused() const;
  // Plays the clip once over whatever is playing, at volume × volumeScale, leaving Clip() as is.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

  // The backend voice of the source's own clip, or 0 before the first Play.
  AudioBackend::VoiceId ClipVoice() const { return clipVoice_; }
  std::vector<AudioBackend::VoiceId> OneShotVoices() const;
  // Volume times the output group's gain.
  float EffectiveGain() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    AudioBackend::VoiceId voice;
    float volumeScale;
  };

  AudioBackend* Backend();
  AudioBackend::VoiceId EnsureClipVoice();
  VoiceSettings SettingsFor(float volumeScale, bool loop) const;
  void ResolveOutputGroup();
  void ReleaseVoices();
  // Called each frame by the audio system: settings to the voices, finished one-shots dropped.
  void Sync();
  void ForgetSystem() { system_ = nullptr; }

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  float spatialBlend_ = 0.0f;
  AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
  float minDistance_ = 1.0f;
  float maxDistance_ = 500.0f;
  bool playOnAwake_ = false;
  // By name in templates: the mixer asset and the group's path in it ("Master/Effects").
  std::string outputMixer_;
  std::string outputGroup_;
  std::shared_ptr<AudioMixerGroup> output_;

  AudioSystem* system_ = nullptr;
  AudioBackend::VoiceId clipVoice_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
