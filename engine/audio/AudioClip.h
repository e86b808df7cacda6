#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetDatabase;

// Decoded 16-bit PCM sound: a WAV in assets/audio/, or one made in code.
class AudioClip {
 public:
  static constexpr std::string_view kAssetKind = "audio clip";
  static constexpr std::string_view kAssetFolder = "audio";
  static constexpr std::string_view kAssetExtension = ".wav";

  // samples are interleaved by channel; a partial last frame is ignored.
  AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples);

  static std::shared_ptr<AudioClip> LoadAsset(AssetDatabase&, const std::filesystem::path& file,
                                              std::string& error);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  // Sample frames: one sample per channel each.
  int64_t FrameCount() const;
  float Length() const;
  const std::vector<int16_t>& Samples() const { return samples_; }

 private:
  std::string name_;
  int channels_;
  int frequency_;
  std::vector<int16_t> samples_;
};

}  // namespace engine
