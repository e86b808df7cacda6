/*
 * Owns the audio backend, the live mixers and the list of connected sources. BeginFrame passes
 * elapsed time to the backend; Render places the listener and has each source send its settings to
 * its voices. Sources add themselves on first use and leave in their destructor, so the list holds
 * plain pointers without owning them.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenALAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// A failure to open the device costs only the sound: the silent backend takes its place and
// callers need no special case.
std::unique_ptr<AudioBackend> PickBackend(const Engine& engine) {
  if (engine.Options().headless) return std::make_unique<NullAudioBackend>();
  std::string error;
  if (auto device = OpenALAudioBackend::Open(error)) return device;
  Log::Warning("Audio: " + error + "; playing silently");
  return std::make_unique<NullAudioBackend>();
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : backend_(PickBackend(engine)) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

// A source may outlive the system; clearing its pointer keeps its destructor from using a system
// that is gone.
AudioSystem::~AudioSystem() {
  for (AudioSource* source : sources_) source->ForgetSystem();
}

// Every source naming the same mixer shares one live copy, so a volume change reaches them all. A
// failed load is not stored, so the next request tries again.
std::shared_ptr<AudioMixer> AudioSystem::Mixer(const std::string& name) {
  if (auto it = mixers_.find(name); it != mixers_.end()) return it->second;
  const auto asset = Engine::Current().Service<AssetDatabase>().Load<AudioMixer>(name);
  if (!asset) return nullptr;
  return mixers_[name] = asset->Instantiate();
}

void AudioSystem::Register(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
    sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
  std::erase(sources_, &source);
}

// Unscaled time keeps the backend's clock independent of the game's time scale.
void AudioSystem::BeginFrame() {
  backend_->Advance(Time::UnscaledDeltaTime());
}

void AudioSystem::Render() {
  PlaceListener();
  for (AudioSource* source : sources_) source->Sync();
}

void AudioSystem::PlaceListener() {
  const Transform* ear = nullptr;
  if (const AudioListener* listener = AudioListener::Active())
    ear = &listener->GetTransform();
  else if (const Camera* camera = Camera::Main())
    ear = &camera->GetTransform();
  // With neither listener nor camera, the ear sits at the origin with no rotation.
  if (ear)
    backend_->SetListener(ear->Position(), ear->Rotation());
  else
    backend_->SetListener(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace engine
