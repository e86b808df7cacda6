/*
 * Simulates playback as a table of voices, each a small state machine with a playhead, so no sound
 * device is needed. Calls look the voice up by id and do nothing for an unknown one. Play and Stop
 * rewind the playhead, while Advance moves it on and wraps or ends the clip. A clip has to be set
 * before Play, which otherwise leaves the voice stopped.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

AudioBackend::VoiceId NullAudioBackend::CreateVoice() {
  const VoiceId id = nextVoice_++;
  voices_.emplace(id, Voice{});
  return id;
}

void NullAudioBackend::DestroyVoice(VoiceId voice) {
  voices_.erase(voice);
}

void NullAudioBackend::SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
  // Keeps the settings but stops and rewinds the voice, so a playing voice cannot end up without
  // the clip that Advance reads.
  if (Voice* v = FindMutable(voice)) *v = Voice{std::move(clip), v->settings};
}

void NullAudioBackend::Configure(VoiceId voice, const VoiceSettings& settings) {
  if (Voice* v = FindMutable(voice)) v->settings = settings;
}

void NullAudioBackend::Play(VoiceId voice) {
  Voice* v = FindMutable(voice);
  if (!v || !v->clip) return;
  v->state = VoiceState::Playing;
  v->playhead = 0.0f;
}

void NullAudioBackend::Pause(VoiceId voice) {
  Voice* v = FindMutable(voice);
  if (v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

void NullAudioBackend::Resume(VoiceId voice) {
  Voice* v = FindMutable(voice);
  if (v && v->state == VoiceState::Paused) v->state = VoiceState::Playing;
}

void NullAudioBackend::Stop(VoiceId voice) {
  if (Voice* v = FindMutable(voice)) {
    v->state = VoiceState::Stopped;
    v->playhead = 0.0f;
  }
}

VoiceState NullAudioBackend::State(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->state : VoiceState::Stopped;
}

void NullAudioBackend::SetListener(const glm::vec3& position, const glm::quat& rotation) {
  listenerPosition_ = position;
  listenerRotation_ = rotation;
}

void NullAudioBackend::Advance(float seconds) {
  for (auto& [id, v] : voices_) {
    if (v.state != VoiceState::Playing) continue;
    const float length = v.clip->Length();
    v.playhead += seconds;
    if (v.playhead < length) continue;
    // Looping keeps the overshoot: a 2 s clip at 1.9 s advanced by 0.5 s reaches 2.4 s and
    // continues at 0.4 s. An empty clip stops even when looping, since fmod by zero gives NaN.
    if (v.settings.loop && length > 0.0f) {
      v.playhead = std::fmod(v.playhead, length);
    } else {
      v.state = VoiceState::Stopped;
      v.playhead = 0.0f;
    }
  }
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
  const auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

NullAudioBackend::Voice* NullAudioBackend::FindMutable(VoiceId voice) {
  const auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
