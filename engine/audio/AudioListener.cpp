/*
 * Keeps the shared list of enabled listeners up to date, from which Active picks; the destructor
 * also removes, so no dangling pointer stays listed.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/EnabledInstances.h"

namespace engine {

AudioListener::~AudioListener() {
  EnabledInstances<AudioListener>::Remove(this);
}

AudioListener* AudioListener::Active() {
  return EnabledInstances<AudioListener>::First();
}

void AudioListener::OnEnable() {
  EnabledInstances<AudioListener>::Add(this);
}

void AudioListener::OnDisable() {
  EnabledInstances<AudioListener>::Remove(this);
}

}  // namespace engine
