#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ears of the scene, usually on the main camera. Without an enabled listener the audio
// system listens from the main camera.
class AudioListener : public Component {
 public:
  AudioListener() = default;
  ~AudioListener() override;

  // The listener enabled first among those enabled, or null.
  static AudioListener* Active();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
