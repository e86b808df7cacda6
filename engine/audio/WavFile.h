#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Reads 16-bit PCM WAV (RIFF/WAVE with "fmt " and "data" chunks). Every length read from the file
// is checked against what is left of it, so a truncated or hostile file is an error, not a read
// past the end.
class WavFile {
 public:
  struct Pcm {
    int channels = 0;
    int sampleRate = 0;
    // Interleaved by channel.
    std::vector<int16_t> samples;
  };

  // On failure returns nothing and sets error to one line saying what is wrong.
  static std::optional<Pcm> Parse(std::span<const uint8_t> bytes, std::string& error);
  static std::optional<Pcm> Read(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
