// Saving and loading the progress record, stage by stage, for a new game's record (/0), a
// well-played game's with 300 saved scene objects (/1) and the record a game that finished the
// chain left (/2, what the autoplay bot's run wrote).
//
// The floor of a save is what fast third-party code takes for the same bytes: RapidJSON writing
// the record's text (pretty-printed, four spaces, from its own tree) plus OpenSSL alone doing
// AES-128-CBC and Base64 of it, with the key at hand and every buffer ready; a load's is
// RapidJSON parsing the text plus the same ciphers in reverse. The stage counters are
// microseconds per call, timed in interleaved rounds of one run so a busy neighbour slows them
// all alike: "vs_floor" is the whole (without the file) over the floor, "json_vs_rapidjson" the
// record's own JSON stage over RapidJSON's, "cipher_vs_openssl" our cipher stage over OpenSSL's
// AES + Base64. The durable write (write, fsync, rename, folder fsync) and the file read are rows
// of their own.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "Scripts/Manager/DataManager.h"
#include "engine/assets/JsonRecord.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/ProgressCipher.h"
#include "engine/platform/SafeFile.h"
#include "tests/support/FinishedChainRecord.h"
#include "tests/support/StaticServices.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kEntities = 300;
constexpr size_t kBlock = 16;

// A record of a well-played game: a few hundred saved scene objects of every kind.
void FillRecord(PlayerPrefsDataObject& record) {
  for (int i = 0; i < kEntities; ++i) {
    const std::string hash = "obj-" + std::to_string(i) + "-3f9a2c7e";
    record.EntityDataList.FindOrAdd(hash, nullptr)->State = UnlockState::Open;
    record.UnlockEntityDataList.FindOrAdd(hash, nullptr)->RemainingInvestList = {
        std::make_shared<PlayerResourceType>(ResourceType::WOOD, i),
        std::make_shared<PlayerResourceType>(ResourceType::METAL, 2)};
    if (i % 3 == 0)
      record.StoredResourceList.FindOrAdd(hash, nullptr)
          ->ResourceList.assign(12, ResourceType::TRASH_PLASTIC);
  }
}

std::unique_ptr<PlayerPrefsDataObject> Parse(std::string_view json) {
  std::string error;
  return PlayerPrefsDataObject::Parse(json, error);
}

std::unique_ptr<PlayerPrefsDataObject> Copy(PlayerPrefsDataObject& record) {
  return Parse(engine::JsonRecord::Write(record));
}

// One record with the texts a save makes of it.
struct Sample {
  std::unique_ptr<PlayerPrefsDataObject> record;
  std::string json;
  std::string fileText;
};

Sample MakeSample(std::unique_ptr<PlayerPrefsDataObject> record) {
  std::string error;
  Sample sample{std::move(record), "", ""};
  sample.json = engine::JsonRecord::Write(*sample.record);
  sample.fileText = DataManager::EncipherPlayerPrefs(*sample.record, error).value_or("");
  return sample;
}

// The game's static services as a fresh process has them, saving into `folder`: whatever the
// benchmarks before left in them must not shape the new game's record.
bool StartAfresh(const std::filesystem::path& folder) {
  ResetStaticServices();
  engine::DataFolder::SetPath(folder);
  return true;
}

// One engine, store and data folder for the whole program; the store starts as a new game.
class SaveWorld {
 public:
  SaveWorld() {
    DataManager::Init();
    samples_[0] = MakeSample(Copy(*DataManager::PlayerData()));
    auto played = Copy(*DataManager::PlayerData());
    FillRecord(*played);
    samples_[1] = MakeSample(std::move(played));
    samples_[2] = MakeSample(Parse(kFinishedChainRecord));
  }

  const Sample& Get(const benchmark::State& state) const { return samples_.at(state.range(0)); }
  // Makes a copy of the sample's record the one the store saves.
  void UseInStore(const benchmark::State& state) const {
    *DataManager::PlayerData() = std::move(*Copy(*Get(state).record));
  }

 private:
  // Made in this order, before the engine exists, and removed after it.
  TempFolder folder_{"saltmere-bench-save"};
  bool afresh_ = StartAfresh(folder_.Path());
  engine::Engine engine_;
  std::array<Sample, 3> samples_;
};

SaveWorld& World() {
  static SaveWorld world;
  return world;
}

// OpenSSL alone, with the key derived once and the context and buffers ready: the least any
// implementation of the file format can do.
class OpensslFloor {
 public:
  explicit OpensslFloor(const std::string& plainText) : context_(EVP_CIPHER_CTX_new()) {
    const auto settings = engine::CipherSettings::Current();
    PKCS5_PBKDF2_HMAC_SHA1(settings.password.data(), static_cast<int>(settings.password.size()),
                           Bytes(settings.salt), static_cast<int>(settings.salt.size()), 1000,
                           static_cast<int>(key_.size()), key_.data());
    std::copy_n(settings.initialisationVector.begin(), iv_.size(), iv_.begin());
    padded_ = plainText;
    padded_.resize((padded_.size() + kBlock - 1) / kBlock * kBlock, '\0');
    // Decoding writes whole groups of 3 bytes, up to 2 past the cipher text.
    cipherText_.resize(padded_.size() + 2);
    base64_.resize(4 * ((padded_.size() + 2) / 3) + 1);
    Aes(Bytes(padded_), cipherText_.data(), true);
    base64_.resize(static_cast<size_t>(EncodeBase64()));
  }
  ~OpensslFloor() { EVP_CIPHER_CTX_free(context_); }
  OpensslFloor(const OpensslFloor&) = delete;
  OpensslFloor& operator=(const OpensslFloor&) = delete;

  int Encrypt() { return Aes(Bytes(padded_), cipherText_.data(), true); }
  int EncodeBase64() {
    return EVP_EncodeBlock(Bytes(base64_), cipherText_.data(), static_cast<int>(padded_.size()));
  }
  int DecodeBase64() {
    return EVP_DecodeBlock(cipherText_.data(), Bytes(base64_), static_cast<int>(base64_.size()));
  }
  int Decrypt() { return Aes(cipherText_.data(), Bytes(padded_), false); }

 private:
  static const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
  }
  static unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
  }
  int Aes(const unsigned char* in, unsigned char* out, bool encrypt) {
    int written = 0;
    EVP_CipherInit_ex(context_, EVP_aes_128_cbc(), nullptr, key_.data(), iv_.data(),
                      encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(context_, 0);
    EVP_CipherUpdate(context_, out, &written, in, static_cast<int>(padded_.size()));
    return written;
  }

  EVP_CIPHER_CTX* context_;
  std::array<unsigned char, 16> key_{};
  std::array<unsigned char, 16> iv_{};
  std::string padded_;
  std::vector<unsigned char> cipherText_;
  std::string base64_;
};

// RapidJSON with its tree of the record built beforehand: the writer writes the text the game
// writes, the reader parses it into a tree of its own.
class RapidJsonFloor {
 public:
  explicit RapidJsonFloor(const std::string& json) : json_(json) {
    document_.Parse(json.data(), json.size());
  }

  std::string Write() const {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    document_.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
  }
  bool Parse() const {
    rapidjson::Document document;
    document.Parse(json_.data(), json_.size());
    return !document.HasParseError();
  }
  // The floor counts only while it handles the very bytes the game does.
  bool SameBytes() const { return !document_.HasParseError() && Write() == json_; }

 private:
  const std::string& json_;
  rapidjson::Document document_;
};

using Work = std::function<void()>;

double SecondsPerCall(const Work& work, int calls) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}

// Median microseconds per call of each work, timed in alternating rounds of about a millisecond
// each, so that whatever else the machine does falls on all of them alike.
std::vector<double> MedianMicroseconds(const std::vector<Work>& works) {
  constexpr int kRounds = 21;
  constexpr double kRoundSeconds = 1e-3;
  std::vector<int> calls;
  for (const Work& work : works)
    calls.push_back(std::max(1, static_cast<int>(kRoundSeconds / SecondsPerCall(work, 3))));
  std::vector<std::vector<double>> times(works.size());
  for (int round = 0; round < kRounds; ++round)
    for (size_t i = 0; i < works.size(); ++i)
      times[i].push_back(SecondsPerCall(works[i], calls[i]) * 1e6);
  std::vector<double> medians;
  for (std::vector<double>& t : times) {
    std::nth_element(t.begin(), t.begin() + kRounds / 2, t.end());
    medians.push_back(t[kRounds / 2]);
  }
  return medians;
}

// The pieces of one direction (save or load) to time side by side.
struct Stages {
  Work whole;      // the game's own path, without the file
  Work json;       // the record's JSON stage: serialise, or parse
  Work rapidJson;  // RapidJSON's write, or parse, of the same text
  Work opensslAes;
  Work opensslBase64;
  Work cipher;  // our cipher stage: AES and Base64 together
};

void ReportAgainstFloor(benchmark::State& state, const Stages& stages) {
  const std::vector<double> us =
      MedianMicroseconds({stages.whole, stages.json, stages.rapidJson, stages.opensslAes,
                          stages.opensslBase64, stages.cipher});
  const double openssl = us[3] + us[4];
  const double floor = us[2] + openssl;
  state.counters["whole_us"] = us[0];
  state.counters["json_us"] = us[1];
  state.counters["rapidjson_us"] = us[2];
  state.counters["openssl_aes_us"] = us[3];
  state.counters["openssl_base64_us"] = us[4];
  state.counters["cipher_us"] = us[5];
  state.counters["floor_us"] = floor;
  state.counters["vs_floor"] = us[0] / floor;
  state.counters["json_vs_rapidjson"] = us[1] / us[2];
  state.counters["cipher_vs_openssl"] = us[5] / openssl;
}

void ReportSizes(benchmark::State& state, const Sample& sample) {
  state.counters["json_bytes"] = static_cast<double>(sample.json.size());
  state.counters["file_bytes"] = static_cast<double>(sample.fileText.size());
}

// Serialise and encipher, as every save does before it touches the disk.
void BM_Save(benchmark::State& state) {
  const Sample& sample = World().Get(state);
  std::string error;
  const auto save = [&] {
    benchmark::DoNotOptimize(DataManager::EncipherPlayerPrefs(*sample.record, error));
  };
  const RapidJsonFloor rapidJson(sample.json);
  if (!rapidJson.SameBytes()) {
    state.SkipWithError("RapidJSON does not write the bytes the game writes");
    return;
  }
  bench::AllocationProbe allocations(state);
  for (auto _ : state) save();
  allocations.Report();
  OpensslFloor openssl(sample.json);
  const auto settings = engine::CipherSettings::Current();
  ReportAgainstFloor(
      state, {.whole = save,
              .json = [&] { benchmark::DoNotOptimize(engine::JsonRecord::Write(*sample.record)); },
              .rapidJson = [&] { benchmark::DoNotOptimize(rapidJson.Write()); },
              .opensslAes = [&] { benchmark::DoNotOptimize(openssl.Encrypt()); },
              .opensslBase64 = [&] { benchmark::DoNotOptimize(openssl.EncodeBase64()); },
              .cipher =
                  [&] {
                    benchmark::DoNotOptimize(
                        engine::ProgressCipher::Encipher(sample.json, settings, error));
                  }});
  ReportSizes(state, sample);
}
BENCHMARK(BM_Save)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Read back: decipher and parse, lookup tables included.
void BM_Load(benchmark::State& state) {
  const Sample& sample = World().Get(state);
  std::string error;
  const auto load = [&] {
    benchmark::DoNotOptimize(DataManager::DecipherPlayerPrefs(sample.fileText, error));
  };
  const RapidJsonFloor rapidJson(sample.json);
  if (!rapidJson.SameBytes()) {
    state.SkipWithError("RapidJSON does not read the bytes the game writes");
    return;
  }
  bench::AllocationProbe allocations(state);
  for (auto _ : state) load();
  allocations.Report();
  OpensslFloor openssl(sample.json);
  const auto settings = engine::CipherSettings::Current();
  ReportAgainstFloor(
      state,
      {.whole = load,
       .json = [&] { benchmark::DoNotOptimize(PlayerPrefsDataObject::Parse(sample.json, error)); },
       .rapidJson = [&] { benchmark::DoNotOptimize(rapidJson.Parse()); },
       .opensslAes = [&] { benchmark::DoNotOptimize(openssl.Decrypt()); },
       .opensslBase64 = [&] { benchmark::DoNotOptimize(openssl.DecodeBase64()); },
       .cipher =
           [&] {
             benchmark::DoNotOptimize(
                 engine::ProgressCipher::Decipher(sample.fileText, settings, error));
           }});
  ReportSizes(state, sample);
}
BENCHMARK(BM_Load)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The durable write alone: temporary file, fsync, backup link, rename, folder fsync.
void BM_SaveWrite(benchmark::State& state) {
  const Sample& sample = World().Get(state);
  const std::string& path = DataManager::PlayerPrefsPath();
  std::string error;
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::SafeFile::Write(
        path, sample.fileText, {.keepBackup = true, .maxBytes = DataManager::kMaxFileBytes},
        error));
  state.counters["bytes_on_disk"] = static_cast<double>(std::filesystem::file_size(path));
  state.counters["with_backup_bytes"] =
      static_cast<double>(std::filesystem::file_size(path) +
                          std::filesystem::file_size(engine::SafeFile::BackupOf(path)));
}
BENCHMARK(BM_SaveWrite)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The file read alone.
void BM_LoadRead(benchmark::State& state) {
  const Sample& sample = World().Get(state);
  const std::string& path = DataManager::PlayerPrefsPath();
  std::string error;
  engine::SafeFile::Write(path, sample.fileText, {}, error);
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::SafeFile::Read(path, DataManager::kMaxFileBytes, error));
  state.counters["bytes_on_disk"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_LoadRead)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// What the player waits for: the game's whole save, disk included.
void BM_SavePlayerPrefs(benchmark::State& state) {
  World().UseInStore(state);
  for (auto _ : state) benchmark::DoNotOptimize(DataManager::SavePlayerPrefs());
}
BENCHMARK(BM_SavePlayerPrefs)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The game's whole load of the progress file.
void BM_LoadPlayerPrefs(benchmark::State& state) {
  World().UseInStore(state);
  DataManager::SavePlayerPrefs();
  const std::string& path = DataManager::PlayerPrefsPath();
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(DataManager::ReadPlayerPrefsFile(path, error));
}
BENCHMARK(BM_LoadPlayerPrefs)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// What deriving the key costs: the first save or load of a run pays it.
void BM_KeyDerivation(benchmark::State& state) {
  const auto settings = engine::CipherSettings::Current();
  std::array<unsigned char, 16> key{};
  for (auto _ : state)
    benchmark::DoNotOptimize(PKCS5_PBKDF2_HMAC_SHA1(
        settings.password.data(), static_cast<int>(settings.password.size()),
        reinterpret_cast<const unsigned char*>(settings.salt.data()),
        static_cast<int>(settings.salt.size()), 1000, static_cast<int>(key.size()), key.data()));
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMicrosecond);

}  // namespace
