/*
 * Plays the sound messages that name its object through a pool of audio sources. Creation
 * subscribes to the bus, records the object's id and starts the pool with one source. One-shots
 * and loops take an idle source or add one modelled on the first, while pause, resume and stop go
 * over the whole pool. Added sources stay in the pool for later sounds.
 */
#include "Scripts/Entities/Components/SFXEntity.h"

#include "Scripts/Interfaces/Messages/AnalyticsSoundMessages.h"
#include "Scripts/Manager/AudioData.h"
#include "Scripts/System/GEMP.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

SFXEntity::~SFXEntity() {
  // Covers an entity deleted without OnDestroy having run; the flag avoids a second removal when
  // it has.
  if (_subscribed) GEMP::RemoveAllInterfaceListeners(this);
}

void SFXEntity::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
  _subscribed = true;
  _objectId = GetSceneObject().GetInstanceID();
  // An object authored without a source still sounds: it gets one, as the first source.
  engine::AudioSource* source = GetComponent<engine::AudioSource>();
  if (!source) source = &GetSceneObject().AddComponent<engine::AudioSource>();
  _audioSource = engine::Ref<engine::AudioSource>(source);
  _audioSources = {_audioSource};
  Route(*source);
}

void SFXEntity::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
  _subscribed = false;
}

void SFXEntity::I_SoundPlay(Payload* data) {
  const auto* m = As<SoundPlay_Message>(data);
  // The message carries its target's id, so requests for other objects end here.
  if (!m || m->ObjectId != _objectId || _audioSources.empty()) return;
  switch (m->SoundEventType) {
    case SoundEventType::PlayWithCustomVolume:
    case SoundEventType::PlayLoop:
      PlayOnFreeSource(*m);
      break;
    case SoundEventType::Play:
    case SoundEventType::Pause:
    case SoundEventType::Stop:
      ApplyToAll(*m);
      break;
  }
}

void SFXEntity::PlayOnFreeSource(const SoundPlay_Message& m) {
  engine::AudioSource* source = TakeSource();
  if (!source) return;
  const bool loop = m.SoundEventType == SoundEventType::PlayLoop;
  // Volume and loop are set for each request, because a reused source still holds those of its
  // last sound.
  source->SetVolume(m.Volume);
  source->SetLoop(loop);
  auto clip = AudioData::GetAudioClip(m.SoundEffect, m.TrackNumber);
  if (loop) {
    source->Stop();
    source->SetClip(std::move(clip));
    source->Play();
  } else {
    // The source's volume is already the request's; a scale of 1 keeps it there.
    source->PlayOneShot(std::move(clip), 1.0f);
  }
}

void SFXEntity::ApplyToAll(const SoundPlay_Message& m) {
  for (const auto& ref : _audioSources) {
    engine::AudioSource* source = ref.Get();
    if (!source) continue;
    if (m.SoundEventType == SoundEventType::Pause) {
      source->Pause();
    } else if (m.SoundEventType == SoundEventType::Stop) {
      source->Stop();
    } else if (source->IsPaused()) {
      // Play resumes: only paused sources take the new volume and go on, while idle or sounding
      // ones are left as they are.
      source->SetVolume(m.Volume);
      source->UnPause();
    }
  }
}

engine::AudioSource* SFXEntity::TakeSource() {
  for (const auto& ref : _audioSources)
    if (engine::AudioSource* source = ref.Get(); source && !source->IsPlaying()) return source;
  return AddSource();
}

engine::AudioSource* SFXEntity::AddSource() {
  engine::AudioSource* first = _audioSources.front().Get();
  // The first source is the pattern for the rest; once it is gone no source can be added and the
  // request is dropped.
  if (!first) return nullptr;
  auto& added = GetSceneObject().AddComponent<engine::AudioSource>();
  // Copies the distance settings so that overlapping sounds from one object fade alike.
  added.SetSpatialBlend(first->SpatialBlend());
  added.SetRolloffMode(first->RolloffMode());
  added.SetMinDistance(first->MinDistance());
  added.SetMaxDistance(first->MaxDistance());
  Route(added);
  _audioSources.emplace_back(&added);
  return &added;
}

void SFXEntity::Route(engine::AudioSource& source) const {
  source.SetOutputAudioMixerGroup(AudioData::SFXMixer());
}
