#pragma once

#include <memory>
#include <string>

namespace engine {

// One bus of a mixer. A source routed here is scaled by this group's volume and by every group
// above it.
class AudioMixerGroup {
 public:
  // The floor of a mixer volume: at or below it a group is silent.
  static constexpr float kSilentDecibels = -80.0f;
  static constexpr float kMaxDecibels = 20.0f;

  AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent,
                  float volumeDecibels);

  static float DecibelsToGain(float decibels);

  const std::string& Name() const { return name_; }
  // Names from the top group down, joined by '/': "Master/Effects".
  const std::string& Path() const { return path_; }
  const AudioMixerGroup* Parent() const { return parent_.get(); }
  float VolumeDecibels() const { return volumeDecibels_; }
  void SetVolumeDecibels(float decibels);
  // Linear gain of this group times that of its parents.
  float Gain() const;

 private:
  std::string name_;
  std::string path_;
  std::shared_ptr<const AudioMixerGroup> parent_;
  float volumeDecibels_;
};

}  // namespace engine
