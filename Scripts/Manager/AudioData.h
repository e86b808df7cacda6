#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Scripts/Interfaces/SoundTypes.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
}  // namespace engine

// The game's sound library: the clips of each effect, the mixer "AudioMixer" with its master,
// music and effects groups, and the music and sound switches of the settings. Set up on first
// use from the running engine's assets.
class AudioData {
 public:
  using SoundEffect = ::SoundEffect;
  using Clip = std::shared_ptr<const engine::AudioClip>;
  using MixerGroup = std::shared_ptr<engine::AudioMixerGroup>;

  // Mixer volume that means off.
  static constexpr float kMutedDecibels = -80.0f;

  // Reads the authored volumes and applies the settings' switches; once, while loading.
  static void Initialize();
  // index < 0 picks at random (or the only clip); a failed lookup logs and gives the silent
  // error clip.
  static Clip GetAudioClip(SoundEffect effect, int index);
  // Flip the setting and apply it to the mixer.
  static void EnableMusic();
  static void EnableSFX();

  static MixerGroup MasterMixer() { return Group(0); }
  static MixerGroup MusicMixer() { return Group(1); }
  static MixerGroup SFXMixer() { return Group(2); }
  // The live mixer the groups belong to; null when the asset is missing.
  static std::shared_ptr<engine::AudioMixer> Mixer();

  // Forgets the set-up, so the next use builds it again from the current engine.
  static void ResetForTests();

 private:
  struct Library {
    std::map<SoundEffect, std::vector<Clip>> _clips;
    Clip _errorAudioClip;
    std::shared_ptr<engine::AudioMixer> _mixer;
    std::vector<MixerGroup> _mixerGroup;
    float _baseMusicVolume = 0.0f;
    float _baseSFXVolume = 0.0f;
  };

  static Library& Static();
  static std::unique_ptr<Library>& Slot();
  static std::unique_ptr<Library> Build();
  static MixerGroup Group(size_t index);
  static void Apply(const char* exposedName, bool enabled, float baseVolume);
  static Clip ReportMissing(SoundEffect effect, int index, size_t count);
};
