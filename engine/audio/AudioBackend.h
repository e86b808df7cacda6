#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>

#include "engine/audio/AudioRolloffMode.h"

namespace engine {

class AudioClip;

enum class VoiceState { Stopped, Playing, Paused };

// What a voice needs from its source each frame. The gain already includes the mixer groups.
struct VoiceSettings {
  float gain = 1.0f;
  bool loop = false;
  // 0 plays flat, 1 fully positioned in the world.
  float spatialBlend = 0.0f;
  AudioRolloffMode rolloff = AudioRolloffMode::Logarithmic;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  glm::vec3 position{0.0f};
};

// The device side of audio: voices that each play one clip. An audio source uses one voice for
// its clip and one per overlapping one-shot.
class AudioBackend {
 public:
  using VoiceId = int32_t;

  virtual ~AudioBackend() = default;

  virtual std::string_view Name() const = 0;

  virtual VoiceId CreateVoice() = 0;
  virtual void DestroyVoice(VoiceId voice) = 0;
  // Stops the voice; the clip stays alive for as long as the voice holds it.
  virtual void SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) = 0;
  virtual void Configure(VoiceId voice, const VoiceSettings& settings) = 0;
  // From the start of the clip; a voice without a clip stays stopped.
  virtual void Play(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  // Only a paused voice resumes.
  virtual void Resume(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual VoiceState State(VoiceId voice) const = 0;

  virtual void SetListener(const glm::vec3& position, const glm::quat& rotation) = 0;
  // Real time that passed since the last call, for backends without a clock of their own.
  virtual void Advance(float) {}
};

}  // namespace engine
