/*
 * Makes the audio components known to a given registry, so that templates can create them by class
 * name.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, AudioListener);
  SALTMERE_COMPONENT(registry, AudioSource);
}

}  // namespace engine
