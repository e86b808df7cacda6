// Saving and loading a realistic progress record, against the floor of the same cipher work done
// by OpenSSL alone (key derivation, AES-128-CBC and Base64 of the same bytes). The "vs_openssl"
// counter is the ratio of our time per operation to that floor.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "engine/assets/JsonRecord.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/ProgressCipher.h"

namespace {

constexpr int kEntities = 300;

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

// One engine, store and data folder for the whole program.
class SaveWorld {
 public:
  SaveWorld() {
    folder_ =
        std::filesystem::temp_directory_path() / ("saltmere-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    engine::DataFolder::SetPath(folder_);
    DataManager::Init();
    FillRecord(*DataManager::PlayerData());
    DataManager::SavePlayerPrefs();
    json_ = engine::JsonRecord::Write(*DataManager::PlayerData());
  }
  ~SaveWorld() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const std::string& Json() const { return json_; }

 private:
  engine::Engine engine_;
  std::filesystem::path folder_;
  std::string json_;
};

SaveWorld& World() {
  static SaveWorld world;
  return world;
}

std::vector<unsigned char> OpensslKey(const engine::CipherSettings& s) {
  std::vector<unsigned char> key(16);
  PKCS5_PBKDF2_HMAC_SHA1(s.password.data(), static_cast<int>(s.password.size()),
                         reinterpret_cast<const unsigned char*>(s.salt.data()),
                         static_cast<int>(s.salt.size()), 1000, 16, key.data());
  return key;
}

std::string OpensslEncipher(const std::string& plain, const engine::CipherSettings& s) {
  const auto key = OpensslKey(s);
  std::string padded = plain;
  padded.append((16 - padded.size() % 16) % 16, '\0');
  std::vector<unsigned char> out(padded.size() + 16);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key.data(),
                     reinterpret_cast<const unsigned char*>(s.initialisationVector.data()));
  EVP_CIPHER_CTX_set_padding(ctx, 0);
  int length = 0;
  EVP_EncryptUpdate(ctx, out.data(), &length, reinterpret_cast<const unsigned char*>(padded.data()),
                    static_cast<int>(padded.size()));
  EVP_CIPHER_CTX_free(ctx);
  std::string base64(4 * ((static_cast<size_t>(length) + 2) / 3) + 1, '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), out.data(), length);
  base64.resize(static_cast<size_t>(written));
  return base64;
}

std::string OpensslDecipher(const std::string& base64, const engine::CipherSettings& s) {
  const auto key = OpensslKey(s);
  std::vector<unsigned char> bytes(base64.size());
  const int decoded =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                      static_cast<int>(base64.size()));
  std::string plain(static_cast<size_t>(decoded) + 16, '\0');
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key.data(),
                     reinterpret_cast<const unsigned char*>(s.initialisationVector.data()));
  EVP_CIPHER_CTX_set_padding(ctx, 0);
  int length = 0;
  EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &length, bytes.data(),
                    decoded / 16 * 16);
  EVP_CIPHER_CTX_free(ctx);
  plain.resize(static_cast<size_t>(length));
  return plain;
}

template <class Work>
double SecondsPerRun(Work&& work, int runs = 20) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) benchmark::DoNotOptimize(work());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

void ReportRatio(benchmark::State& state, double ours, double floor) {
  state.counters["vs_openssl"] = ours / floor;
  state.counters["bytes"] = static_cast<double>(World().Json().size());
}

// Serialise, encipher and write the whole record, as the game does on every save.
void BM_SavePlayerPrefs(benchmark::State& state) {
  World();
  for (auto _ : state) benchmark::DoNotOptimize(DataManager::SavePlayerPrefs());
  const auto settings = engine::CipherSettings::Current();
  ReportRatio(state, SecondsPerRun([] { return DataManager::SavePlayerPrefs(); }),
              SecondsPerRun([&] { return OpensslEncipher(World().Json(), settings); }));
}
BENCHMARK(BM_SavePlayerPrefs)->Unit(benchmark::kMillisecond);

// Read, decipher and parse the whole record, lookup tables included.
void BM_LoadPlayerPrefs(benchmark::State& state) {
  World();
  const std::string file = DataManager::PlayerPrefsPath();
  const auto load = [&file] {
    std::string error;
    return DataManager::ReadPlayerPrefsFile(file, error) != nullptr;
  };
  for (auto _ : state) benchmark::DoNotOptimize(load());
  const auto settings = engine::CipherSettings::Current();
  std::string error;
  const std::string cipherText =
      engine::ProgressCipher::Encipher(World().Json(), settings, error).value_or("");
  ReportRatio(state, SecondsPerRun(load),
              SecondsPerRun([&] { return OpensslDecipher(cipherText, settings); }));
}
BENCHMARK(BM_LoadPlayerPrefs)->Unit(benchmark::kMillisecond);

}  // namespace
