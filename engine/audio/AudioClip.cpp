/*
 * Wraps decoded samples with their format and works out the length in frames and seconds; loading
 * passes WavFile's error on.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/WavFile.h"

namespace engine {

// Both values are at least 1 because FrameCount and Length divide by them.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples)
    : name_(std::move(name)),
      channels_(std::max(channels, 1)),
      frequency_(std::max(frequency, 1)),
      samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::LoadAsset(AssetDatabase&, const std::filesystem::path& file,
                                                std::string& error) {
  auto pcm = WavFile::Read(file, error);
  if (!pcm) return nullptr;
  return std::make_shared<AudioClip>(file.stem().string(), pcm->channels, pcm->sampleRate,
                                     std::move(pcm->samples));
}

// Integer division drops a partial last frame: 7 stereo samples give 3 frames.
int64_t AudioClip::FrameCount() const {
  return static_cast<int64_t>(samples_.size()) / channels_;
}

float AudioClip::Length() const {
  return static_cast<float>(static_cast<double>(FrameCount()) / frequency_);
}

}  // namespace engine
