#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Voices are OpenAL Soft sources; each clip is uploaded once into a buffer. Sources are placed
// relative to the listener, so partial spatial blends can pull a sound towards the head.
class OpenALAudioBackend : public AudioBackend {
 public:
  ~OpenALAudioBackend() override;

  // Null with the reason in error when no device or context can be opened.
  static std::unique_ptr<OpenALAudioBackend> Open(std::string& error);

  std::string_view Name() const override { return "OpenAL Soft"; }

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

 private:
  struct Device;

  explicit OpenALAudioBackend(std::unique_ptr<Device> device);
  unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);

  std::unique_ptr<Device> device_;
  // Clips stay alive while their buffer exists, so a pointer never names two clips.
  std::map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, unsigned>> buffers_;
  glm::vec3 listenerPosition_{0.0f};
  glm::quat listenerRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
