#pragma once

#include <cstdint>
#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/SoundTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class SoundPlay_Message;

// The voice of a sounding object. Senders hand it SoundPlay_Message records naming its object by
// instance id; overlapping one-shots get extra audio sources on the object, added only when
// every existing one is busy.
class SFXEntity : public engine::Component, public virtual ISoundPlay {
 public:
  using SoundEventType = ::SoundEventType;

  ~SFXEntity() override;

  void I_SoundPlay(Payload* data) override;

  int32_t ObjectId() const { return _objectId; }
  const std::vector<engine::Ref<engine::AudioSource>>& AudioSources() const {
    return _audioSources;
  }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::AudioSource* TakeSource();
  engine::AudioSource* AddSource();
  void Route(engine::AudioSource& source) const;
  void PlayOnFreeSource(const SoundPlay_Message& m);
  // Pause, Stop and Play (resume) act on every source, so they reach what is sounding.
  void ApplyToAll(const SoundPlay_Message& m);

  int32_t _objectId = 0;
  engine::Ref<engine::AudioSource> _audioSource;
  std::vector<engine::Ref<engine::AudioSource>> _audioSources;
  bool _subscribed = false;
};
