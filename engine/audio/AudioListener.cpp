#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

std::vector<AudioListener*>& EnabledListeners() {
  static std::vector<AudioListener*> listeners;
  return listeners;
}

}  // namespace

AudioListener::~AudioListener() {
  std::erase(EnabledListeners(), this);
}

AudioListener* AudioListener::Active() {
  return EnabledListeners().empty() ? nullptr : EnabledListeners().front();
}

void AudioListener::OnEnable() {
  EnabledListeners().push_back(this);
}

void AudioListener::OnDisable() {
  std::erase(EnabledListeners(), this);
}

}  // namespace engine
