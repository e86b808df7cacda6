/*
 * Drives backend voices for one source: a lasting voice for its own clip and a temporary one per
 * one-shot. Backend() attaches the source to the audio system on first need, and the methods that
 * start or change sound go through it. Setters for volume, loop, blend and distances only store
 * values; Play and the per-frame Sync carry them to the voices through SettingsFor.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/assets/FieldVisitor.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"
#include "engine/core/Transform.h"

namespace engine {

// Voices go first, while system_ still leads to their backend. After ForgetSystem both steps are
// skipped.
AudioSource::~AudioSource() {
  ReleaseVoices();
  if (system_) system_->Unregister(*this);
}

// The mixer and group are plain names here; OnCreate turns them into output_. The quoted keys are
// what templates write, so renaming one breaks existing content.
void AudioSource::Fields(FieldVisitor& v) {
  v.Field("clip", clip_);
  v.Field("volume", volume_);
  v.Field("loop", loop_);
  v.Field("spatialBlend", spatialBlend_);
  v.Field("rolloffMode", rolloffMode_);
  v.Field("minDistance", minDistance_);
  v.Field("maxDistance", maxDistance_);
  v.Field("playOnAwake", playOnAwake_);
  v.Field("outputMixer", outputMixer_);
  v.Field("outputGroup", outputGroup_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  clip_ = std::move(clip);
  // Before the first Play there is no voice to update; EnsureClipVoice hands over the stored clip
  // when it creates one.
  if (clipVoice_ && Backend()) Backend()->SetClip(clipVoice_, clip_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetSpatialBlend(float blend) {
  spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::Play() {
  AudioBackend* backend = Backend();
  if (!backend) return;
  const AudioBackend::VoiceId voice = EnsureClipVoice();
  // Configured before it starts, so the first sound already has the current gain and position
  // instead of waiting for Sync.
  backend->Configure(voice, SettingsFor(1.0f, loop_));
  backend->Play(voice);
}

void AudioSource::Stop() {
  AudioBackend* backend = Backend();
  if (!backend) return;
  if (clipVoice_) backend->Stop(clipVoice_);
  // One-shots are destroyed because nothing can restart them, while the clip's voice is kept for
  // the next Play.
  for (const OneShot& shot : oneShots_) backend->DestroyVoice(shot.voice);
  oneShots_.clear();
}

void AudioSource::Pause() {
  AudioBackend* backend = Backend();
  if (!backend) return;
  if (clipVoice_) backend->Pause(clipVoice_);
  for (const OneShot& shot : oneShots_) backend->Pause(shot.voice);
}

void AudioSource::UnPause() {
  AudioBackend* backend = Backend();
  if (!backend) return;
  if (clipVoice_) backend->Resume(clipVoice_);
  for (const OneShot& shot : oneShots_) backend->Resume(shot.voice);
}

bool AudioSource::IsPlaying() const {
  // Reads system_ instead of calling Backend(), so a query never attaches the source. An
  // unattached source has no voices anyway.
  if (!system_) return false;
  AudioBackend& backend = system_->Backend();
  if (clipVoice_ && backend.State(clipVoice_) == VoiceState::Playing) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&backend](const OneShot& shot) {
    return backend.State(shot.voice) == VoiceState::Playing;
  });
}

// Can be true together with IsPlaying: a one-shot started after Pause plays while the older voices
// stay paused.
bool AudioSource::IsPaused() const {
  if (!system_) return false;
  AudioBackend& backend = system_->Backend();
  if (clipVoice_ && backend.State(clipVoice_) == VoiceState::Paused) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&backend](const OneShot& shot) {
    return backend.State(shot.voice) == VoiceState::Paused;
  });
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  AudioBackend* backend = Backend();
  // A null clip is turned away before a voice is created, so none is left to clean up.
  if (!backend || !clip) return;
  const AudioBackend::VoiceId voice = backend->CreateVoice();
  backend->SetClip(voice, std::move(clip));
  backend->Configure(voice, SettingsFor(volumeScale, false));
  backend->Play(voice);
  // The scale is kept because Sync recomputes the gain every frame; without it a shot at 0.5 would
  // jump to full source volume.
  oneShots_.push_back({voice, volumeScale});
}

std::vector<AudioBackend::VoiceId> AudioSource::OneShotVoices() const {
  std::vector<AudioBackend::VoiceId> voices;
  voices.reserve(oneShots_.size());
  for (const OneShot& shot : oneShots_) voices.push_back(shot.voice);
  return voices;
}

float AudioSource::EffectiveGain() const {
  return output_ ? volume_ * output_->Gain() : volume_;
}

void AudioSource::OnCreate() {
  ResolveOutputGroup();
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

AudioBackend* AudioSource::Backend() {
  // Registering is what gets Sync called each frame. Without an engine the result is null and
  // callers do nothing.
  if (!system_ && Engine::Exists()) {
    system_ = &Engine::Current().Service<AudioSystem>();
    system_->Register(*this);
  }
  return system_ ? &system_->Backend() : nullptr;
}

// Needs system_ to be set, so Backend() must have succeeded first. Id 0 means no voice yet.
AudioBackend::VoiceId AudioSource::EnsureClipVoice() {
  if (!clipVoice_) {
    clipVoice_ = system_->Backend().CreateVoice();
    system_->Backend().SetClip(clipVoice_, clip_);
  }
  return clipVoice_;
}

// With volume 0.5, a group gain of 0.5 and a scale of 0.5 the voice gets 0.125. The position is
// read at each call, which lets a moving source carry its sound along.
VoiceSettings AudioSource::SettingsFor(float volumeScale, bool loop) const {
  return {
      EffectiveGain() * volumeScale, loop, spatialBlend_, rolloffMode_, minDistance_, maxDistance_,
      GetTransform().Position()};
}

void AudioSource::ResolveOutputGroup() {
  if (outputMixer_.empty()) return;
  if (!Backend()) return;
  const auto mixer = system_->Mixer(outputMixer_);
  if (!mixer) return;  // the asset database has said why
  // The whole path must match: "Effects" does not find "Master/Effects".
  for (const auto& group : mixer->Groups())
    if (group->Path() == outputGroup_) output_ = group;
  // Without a group the source still plays, at its own volume alone.
  if (!output_)
    Log::Error("AudioSource on " + Excerpt(GetSceneObject().Name()) + ": mixer " +
               Excerpt(outputMixer_) + " has no group " + Quoted(outputGroup_));
}

void AudioSource::ReleaseVoices() {
  if (!system_) return;
  if (clipVoice_) system_->Backend().DestroyVoice(clipVoice_);
  for (const OneShot& shot : oneShots_) system_->Backend().DestroyVoice(shot.voice);
  clipVoice_ = 0;
  oneShots_.clear();
}

void AudioSource::Sync() {
  AudioBackend& backend = system_->Backend();
  // Finished one-shots leave before the configure loop, so no destroyed voice is configured. The
  // predicate also destroys the voice, which works because it runs once per element. Paused shots
  // are not Stopped and stay.
  std::erase_if(oneShots_, [&backend](const OneShot& shot) {
    if (backend.State(shot.voice) != VoiceState::Stopped) return false;
    backend.DestroyVoice(shot.voice);
    return true;
  });
  if (clipVoice_) backend.Configure(clipVoice_, SettingsFor(1.0f, loop_));
  for (const OneShot& shot : oneShots_)
    backend.Configure(shot.voice, SettingsFor(shot.volumeScale, false));
}

}  // namespace engine
