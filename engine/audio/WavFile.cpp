/*
 * Decodes WAV bytes into interleaved 16-bit samples, with Read loading a whole file and handing it
 * to Parse. Parse walks the chunks in file order, skips unknown ones and returns at the first data
 * chunk, so the format chunk has to come earlier. The little-endian readers do no bounds checks of
 * their own; Parse checks sizes before calling them.
 */
#include "engine/audio/WavFile.h"

#include <fstream>
#include <iterator>
#include <string_view>

namespace engine {

namespace {

constexpr uint16_t kPcmFormat = 1;
constexpr uint16_t kExtensibleFormat = 0xFFFE;
constexpr size_t kRiffHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kMinFmtSize = 16;
constexpr int kMaxChannels = 8;
constexpr uint32_t kMaxSampleRate = 384000;

uint16_t ReadU16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
  // Each byte is widened before shifting, because a byte of 0x80 or more shifted by 24 would not
  // fit in a signed int.
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

bool HasTag(std::span<const uint8_t> b, size_t at, std::string_view tag) {
  return std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == tag;
}

struct Format {
  uint16_t code = 0;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
};

// Reads up to byte 15, so the chunk must hold at least kMinFmtSize bytes.
Format ReadFormat(std::span<const uint8_t> chunk) {
  return {ReadU16(chunk, 0), ReadU16(chunk, 2), ReadU32(chunk, 4), ReadU16(chunk, 12),
          ReadU16(chunk, 14)};
}

// Success is judged by error being empty, so the caller must clear it first, as Parse does. A
// passing format has a block align of at least 2, which ReadSamples divides by.
bool CheckFormat(const Format& f, std::string& error) {
  if (f.code != kPcmFormat && f.code != kExtensibleFormat)
    error = "not PCM (format code " + std::to_string(f.code) + ")";
  else if (f.bitsPerSample != 16)
    error = "not 16-bit (" + std::to_string(f.bitsPerSample) + " bits per sample)";
  else if (f.channels == 0 || f.channels > kMaxChannels)
    error = "unsupported channel count " + std::to_string(f.channels);
  else if (f.sampleRate == 0 || f.sampleRate > kMaxSampleRate)
    error = "unsupported sample rate " + std::to_string(f.sampleRate);
  else if (f.blockAlign != f.channels * 2)
    error = "block align " + std::to_string(f.blockAlign) + " does not match the channels";
  return error.empty();
}

// With a block align of 4, 10 bytes hold 2 whole frames, giving 8 bytes or 4 samples; the last 2
// bytes are ignored.
std::vector<int16_t> ReadSamples(std::span<const uint8_t> data, size_t blockAlign) {
  // A trailing partial frame is dropped rather than half-played.
  const size_t count = data.size() / blockAlign * blockAlign / 2;
  std::vector<int16_t> samples(count);
  for (size_t i = 0; i < count; ++i) samples[i] = static_cast<int16_t>(ReadU16(data, i * 2));
  return samples;
}

}  // namespace

std::optional<WavFile::Pcm> WavFile::Parse(std::span<const uint8_t> bytes, std::string& error) {
  error.clear();
  if (bytes.size() < kRiffHeaderSize || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  std::optional<Format> format;
  for (size_t at = kRiffHeaderSize; at + kChunkHeaderSize <= bytes.size();) {
    const uint32_t size = ReadU32(bytes, at + 4);
    const size_t body = at + kChunkHeaderSize;
    // The loop condition guarantees body is within the file, so the subtraction cannot wrap,
    // whereas body + size could overflow where size_t is 32 bits.
    if (size > bytes.size() - body) {
      error = "chunk at byte " + std::to_string(at) + " runs past the end of the file";
      return std::nullopt;
    }
    const auto chunk = bytes.subspan(body, size);
    if (HasTag(bytes, at, "fmt ")) {
      if (size < kMinFmtSize) {
        error = "format chunk too short";
        return std::nullopt;
      }
      format = ReadFormat(chunk);
      if (!CheckFormat(*format, error)) return std::nullopt;
    } else if (HasTag(bytes, at, "data")) {
      if (!format) {
        error = "data chunk before the format chunk";
        return std::nullopt;
      }
      // An empty data chunk still succeeds, with no samples. The rate fits an int because
      // CheckFormat caps it.
      return Pcm{format->channels, static_cast<int>(format->sampleRate),
                 ReadSamples(chunk, format->blockAlign)};
    }
    // Chunks are padded to an even length.
    at = body + size + (size & 1u);
  }
  error = format ? "no data chunk" : "no format chunk";
  return std::nullopt;
}

std::optional<WavFile::Pcm> WavFile::Read(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return std::nullopt;
  }
  // Binary mode above matters here: text mode could translate line endings and alter the sample
  // bytes.
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  return Parse(bytes, error);
}

}  // namespace engine
