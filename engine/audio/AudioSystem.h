#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineService.h"

namespace engine {

class AudioMixer;
class AudioSource;
class Engine;

// The engine's audio: the backend, the live mixers and the sources that play through them.
// Created from the engine it picks the backend: the null one for headless engines, else OpenAL
// Soft, falling back to the null one with a log line when no device opens. Installing one with
// a given backend (before any source plays) overrides the choice.
class AudioSystem : public EngineService {
 public:
  explicit AudioSystem(Engine& engine);
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;

  AudioBackend& Backend() { return *backend_; }

  // The live mixer made from the asset of that name, the same one each time; null (and the
  // asset error logged) when there is none.
  std::shared_ptr<AudioMixer> Mixer(const std::string& name);

  void Register(AudioSource& source);
  void Unregister(AudioSource& source);

  // Real time moves the backend on.
  void BeginFrame() override;
  // After every object has moved: the listener and each source's settings go to the backend.
  void Render() override;

 private:
  void PlaceListener();

  std::unique_ptr<AudioBackend> backend_;
  std::map<std::string, std::shared_ptr<AudioMixer>> mixers_;
  std::vector<AudioSource*> sources_;
};

}  // namespace engine
