/*
 * Builds small WAV files in memory, chunk by chunk, and checks what the parser accepts and which
 * reason it gives when it refuses. The helpers write tags and little-endian numbers, MakeFmt and
 * MakeData turn a WavShape into chunks, and Riff joins these behind the file header. The last test
 * goes through real files and the asset database instead, to cover loading and logging.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "support/LogCapture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, as WAV requires: 0x1234 is stored as 34 12. Bits above the lowest 16 are
// dropped.
void Put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// Byte by byte: g++ 12 warns falsely on range inserts into a byte vector.
void Append(Bytes& b, const Bytes& more) {
  for (uint8_t v : more) b.push_back(v);
}
// Exactly four characters are read, so a shorter tag needs padding, as in "fmt " with its trailing
// space.
void PutTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// The defaults describe a valid file, 16-bit mono PCM, so a rejection case can override one field
// and fail for that reason alone.
struct WavShape {
  uint16_t format = 1;
  uint16_t channels = 1;
  uint32_t rate = 8000;
  uint16_t bits = 16;
  std::vector<int16_t> samples{1, -2, 3};
};

Bytes MakeFmt(const WavShape& s) {
  Bytes b;
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, s.format);
  Put16(b, s.channels);
  Put32(b, s.rate);
  // Bytes per second, then bytes per frame. 22050 Hz, two channels and 16 bits give 88200 and 4.
  Put32(b, s.rate * s.channels * s.bits / 8);
  Put16(b, static_cast<uint16_t>(s.channels * s.bits / 8));
  Put16(b, s.bits);
  return b;
}

Bytes MakeData(const WavShape& s) {
  Bytes b;
  PutTag(b, "data");
  // Samples are written as two bytes each whatever the shape's bits say, so the three default
  // samples make a size of 6.
  Put32(b, static_cast<uint32_t>(s.samples.size() * 2));
  for (int16_t v : s.samples) Put16(b, static_cast<uint16_t>(v));
  return b;
}

Bytes Riff(const std::vector<Bytes>& chunks) {
  Bytes b;
  PutTag(b, "RIFF");
  // The overall size stays 0 even in files that must parse, so these tests also need a parser that
  // doesn't trust this field.
  Put32(b, 0);
  PutTag(b, "WAVE");
  for (const Bytes& c : chunks) Append(b, c);
  return b;
}

}  // namespace

TEST(WavFile, ReadsSamplesPastOddSizedChunksAndDropsAPartialFrame) {
  Bytes odd;
  PutTag(odd, "LIST");
  // The size counts the three content bytes but not the pad. A reader that moved on by 3 instead
  // of 4 would look for the data chunk one byte too early.
  Put32(odd, 3);
  Append(odd, {'a', 'b', 'c', 0});  // one pad byte
  // Five samples over two channels make two full frames. The 30 has no right-hand partner and is
  // left out of the result.
  WavShape stereo{.channels = 2, .rate = 22050, .samples = {10, -10, 20, -20, 30}};
  std::string error;
  const auto pcm = engine::WavFile::Parse(Riff({MakeFmt(stereo), odd, MakeData(stereo)}), error);
  ASSERT_TRUE(pcm) << error;
  EXPECT_EQ(pcm->channels, 2);
  EXPECT_EQ(pcm->sampleRate, 22050);
  EXPECT_EQ(pcm->samples, (std::vector<int16_t>{10, -10, 20, -20}));
}

TEST(WavFile, RejectsBadFilesWithAReason) {
  const WavShape good;
  Bytes truncated = Riff({MakeFmt(good), MakeData(good)});
  // Cuts off the last sample: the data chunk still claims 6 bytes but only 4 follow.
  truncated.resize(truncated.size() - 2);
  Bytes hugeChunk = Riff({MakeFmt(good)});
  PutTag(hugeChunk, "data");
  // Close to the 32-bit limit, so adding it to an offset in 32 bits would wrap to a small number
  // and seem to fit.
  Put32(hugeChunk, 0xFFFFFFF0u);
  Bytes shortFmt = Riff({});
  PutTag(shortFmt, "fmt ");
  Put32(shortFmt, 4);
  Put32(shortFmt, 0);

  const struct {
    const char* what;
    Bytes bytes;
    const char* reason;
  } cases[] = {
      {"empty", {}, "not a RIFF/WAVE file"},
      {"not wave", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a RIFF/WAVE"},
      {"float", Riff({MakeFmt({.format = 3}), MakeData(good)}), "not PCM"},
      {"8-bit", Riff({MakeFmt({.bits = 8}), MakeData(good)}), "not 16-bit"},
      {"no channels", Riff({MakeFmt({.channels = 0}), MakeData(good)}), "channel count"},
      {"rate 0", Riff({MakeFmt({.rate = 0}), MakeData(good)}), "sample rate"},
      {"short fmt", shortFmt, "format chunk too short"},
      {"data first", Riff({MakeData(good), MakeFmt(good)}), "data chunk before the format"},
      {"no data", Riff({MakeFmt(good)}), "no data chunk"},
      {"no fmt", Riff({}), "no format chunk"},
      {"truncated data", truncated, "runs past the end"},
      {"chunk size overflow", hugeChunk, "runs past the end"},
  };
  // Each case starts with an empty error, so a reason left by the one before can't satisfy the
  // match.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::WavFile::Parse(c.bytes, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST(WavFile, TheSilenceClipLoadsAndABadClipIsOneErrorLineNamingTheFile) {
  const auto root = std::filesystem::temp_directory_path() / "saltmere-wav-test";
  std::filesystem::create_directories(root / "audio");
  std::filesystem::copy_file(std::filesystem::path(SALTMERE_SOURCE_ASSETS) / "audio/silence.wav",
                             root / "audio/silence.wav",
                             std::filesystem::copy_options::overwrite_existing);
  // The header is valid, but the four bytes after it are too few for a chunk's tag and size, so no
  // format chunk is found. The temporary stream closes at the end of the statement, which puts the
  // bytes on disk before the load.
  std::ofstream(root / "audio/broken.wav") << "RIFF....WAVEnope";
  engine::AssetDatabase assets(root);
  LogCapture log;

  const auto silence = assets.Load<engine::AudioClip>("silence");
  ASSERT_TRUE(silence);
  EXPECT_EQ(silence->Name(), "silence");
  EXPECT_EQ(silence->Channels(), 1);
  EXPECT_GT(silence->Length(), 0.05f);
  for (int16_t v : silence->Samples()) ASSERT_EQ(v, 0);

  EXPECT_FALSE(assets.Load<engine::AudioClip>("broken"));
  // The capture also covers the silence load, so the single line proves that the good clip logged
  // nothing.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].text.find("broken.wav"), std::string::npos) << log.lines[0].text;
  EXPECT_NE(log.lines[0].text.find("no format chunk"), std::string::npos) << log.lines[0].text;
  std::filesystem::remove_all(root);
}
