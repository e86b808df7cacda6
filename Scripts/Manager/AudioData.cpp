/*
 * Holds one lazily built library of clips, mixer and base volumes behind static functions. Static
 * builds it on first use, and every lookup or volume change goes through it. Initialize has to run
 * before the switches are flipped, because it records the volumes that switching on restores.
 */
#include "Scripts/Manager/AudioData.h"

#include <string>

#include "Scripts/Manager/DataManager.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace {

constexpr const char* kMixerName = "AudioMixer";
constexpr const char* kMusicVolume = "MusicVolume";
constexpr const char* kSFXVolume = "FXVolume";

std::string NameOf(SoundEffect effect) {
  const std::string_view name =
      engine::FindEnumName(EnumEntries(effect), static_cast<int64_t>(effect));
  return name.empty() ? std::to_string(static_cast<int>(effect)) : std::string(name);
}

}  // namespace

// The function-local static is created on first call, so use from other static initialisers does
// not depend on file order.
std::unique_ptr<AudioData::Library>& AudioData::Slot() {
  static std::unique_ptr<Library> library;
  return library;
}

AudioData::Library& AudioData::Static() {
  if (!Slot()) Slot() = Build();
  return *Slot();
}

// Must not call Static: the slot is still empty while this runs, so that would recurse.
std::unique_ptr<AudioData::Library> AudioData::Build() {
  auto library = std::make_unique<Library>();
  // Made before the engine check so that lookups have a clip to return in every case. The
  // parentheses matter: they give one zero sample, while braces would give two, 1 and 0.
  library->_errorAudioClip =
      std::make_shared<engine::AudioClip>("error", 1, 44100, std::vector<int16_t>(1, 0));
  // The bare library is cached too, so an engine started later is picked up only after
  // ResetForTests.
  if (!engine::Engine::Exists()) return library;
  engine::Engine& engine = engine::Engine::Current();
  auto silence = engine.Service<engine::AssetDatabase>().Load<engine::AudioClip>("silence");
  library->_clips[SoundEffect::UI_Click] = {silence ? silence : library->_errorAudioClip};
  library->_mixer = engine.Service<engine::AudioSystem>().Mixer(kMixerName);
  if (library->_mixer) library->_mixerGroup = library->_mixer->FindMatchingGroups("Master");
  return library;
}

void AudioData::ResetForTests() {
  Slot().reset();
}

void AudioData::Initialize() {
  Library& library = Static();
  if (!library._mixer) return;
  // Both volumes are read before Apply writes to the same parameters; otherwise a muted -80 could
  // be kept as the base.
  library._mixer->GetFloat(kSFXVolume, library._baseSFXVolume);
  library._mixer->GetFloat(kMusicVolume, library._baseMusicVolume);
  // Without settings there is nothing to switch: the authored volumes stay.
  const GameSettingsDataObject* settings = DataManager::GameSettings();
  if (!settings) return;
  Apply(kSFXVolume, settings->EnableSounds, library._baseSFXVolume);
  Apply(kMusicVolume, settings->EnableMusic, library._baseMusicVolume);
}

void AudioData::EnableMusic() {
  GameSettingsDataObject* settings = DataManager::GameSettings();
  if (!settings) return;
  settings->EnableMusic = !settings->EnableMusic;
  // Restores the base recorded by Initialize; before that call the base is still 0.
  Apply(kMusicVolume, settings->EnableMusic, Static()._baseMusicVolume);
}

void AudioData::EnableSFX() {
  GameSettingsDataObject* settings = DataManager::GameSettings();
  if (!settings) return;
  settings->EnableSounds = !settings->EnableSounds;
  Apply(kSFXVolume, settings->EnableSounds, Static()._baseSFXVolume);
}

void AudioData::Apply(const char* exposedName, bool enabled, float baseVolume) {
  if (const auto& mixer = Static()._mixer)
    mixer->SetFloat(exposedName, enabled ? baseVolume : kMutedDecibels);
}

// With one UI_Click clip, index -1 and index 0 both give it, while index 1 goes to ReportMissing.
AudioData::Clip AudioData::GetAudioClip(SoundEffect effect, int index) {
  Library& library = Static();
  // An effect without a list (NONE) reads as an empty list, not a failure of its own.
  const auto found = library._clips.find(effect);
  static const std::vector<Clip> kNoClips;
  const std::vector<Clip>& clips = found == library._clips.end() ? kNoClips : found->second;
  const size_t count = clips.size();
  if (index < 0) {
    if (count == 1) return clips[0];
    if (count == 0) return ReportMissing(effect, index, count);
    // Reached only with two or more clips, so the range is never empty.
    return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count)))];
  }
  if (static_cast<size_t>(index) >= count) return ReportMissing(effect, index, count);
  return clips[static_cast<size_t>(index)];
}

AudioData::Clip AudioData::ReportMissing(SoundEffect effect, int index, size_t count) {
  // The first text is only for a random pick: NONE with -1 reports an empty list, but NONE with 0
  // reports index 0 as not found.
  const std::string text =
      count == 0 && index < 0
          ? "Audio clips of " + NameOf(effect) + " list is empty"
          : "Index " + std::to_string(index) + " not found in " + NameOf(effect) + " list";
  LogSystem::Log(text, LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
  return Static()._errorAudioClip;
}

std::shared_ptr<engine::AudioMixer> AudioData::Mixer() {
  return Static()._mixer;
}

// Null when the mixer or the group is missing, so callers must test the result.
AudioData::MixerGroup AudioData::Group(size_t index) {
  const auto& groups = Static()._mixerGroup;
  return index < groups.size() ? groups[index] : nullptr;
}
