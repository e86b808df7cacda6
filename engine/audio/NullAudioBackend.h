#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The headless twin: plays nothing, but keeps what a device would be doing (clip, settings,
// playing, paused or stopped, how far into the clip) and moves it on with Advance, so tests can
// assert what would be heard.
class NullAudioBackend : public AudioBackend {
 public:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    VoiceState state = VoiceState::Stopped;
    float playhead = 0.0f;  // seconds into the clip
  };

  std::string_view Name() const override { return "null"; }

  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) override;
  void Configure(VoiceId voice, const VoiceSettings& settings) override;
  void Play(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  VoiceState State(VoiceId voice) const override;
  void SetListener(const glm::vec3& position, const glm::quat& rotation) override;
  void Advance(float seconds) override;

  // Null for an unknown or destroyed voice.
  const Voice* Find(VoiceId voice) const;
  const std::map<VoiceId, Voice>& Voices() const { return voices_; }
  const glm::vec3& ListenerPosition() const { return listenerPosition_; }

 private:
  Voice* FindMutable(VoiceId voice);

  std::map<VoiceId, Voice> voices_;
  VoiceId nextVoice_ = 1;
  glm::vec3 listenerPosition_{0.0f};
  glm::quat listenerRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
