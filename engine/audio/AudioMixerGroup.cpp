/*
 * Keeps a group's volume in decibels within the allowed range and turns it into linear gain on
 * request, multiplied up the parent chain.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The path is built from the parent before the pointer is moved into parent_, which relies on the
// members' declaration order.
AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent,
                                 float volumeDecibels)
    : name_(std::move(name)),
      path_(parent ? parent->Path() + "/" + name_ : name_),
      parent_(std::move(parent)) {
  SetVolumeDecibels(volumeDecibels);
}

float AudioMixerGroup::DecibelsToGain(float decibels) {
  if (decibels <= kSilentDecibels) return 0.0f;
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

void AudioMixerGroup::SetVolumeDecibels(float decibels) {
  volumeDecibels_ = std::clamp(decibels, kSilentDecibels, kMaxDecibels);
}

float AudioMixerGroup::Gain() const {
  const float own = DecibelsToGain(volumeDecibels_);
  return parent_ ? own * parent_->Gain() : own;
}

}  // namespace engine
