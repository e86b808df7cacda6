#include "engine/platform/ProgressCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "CipherBuildSettings.h"
#include "engine/platform/Base64.h"

namespace engine {

namespace {

constexpr size_t kBlockBytes = 16;
constexpr size_t kKeyBytes = 128 / 8;
// What a save enciphers at a time: whole blocks and whole Base64 groups, small enough for the
// stack and the first-level cache.
constexpr size_t kPieceBytes = size_t{64} * 48;
constexpr int kKeyIterations = 1000;
// EVP takes int lengths; anything near that is far beyond any progress file.
constexpr size_t kLargestInput = INT_MAX / 2;

using Key = std::array<unsigned char, kKeyBytes>;

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Wipes the key when it goes out of scope, whichever way the function leaves.
struct SecretKey {
  Key bytes{};
  ~SecretKey() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

void Wipe(std::string& text) {
  OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

std::string FromEnvironment(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value ? value : fallback;
}

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

bool CheckSettings(const CipherSettings& settings, std::string& error) {
  if (settings.initialisationVector.size() == kBlockBytes) return true;
  error = "the initialisation vector is not 16 bytes";
  return false;
}

bool DeriveKey(const std::string& password, const std::string& salt, Key& key, std::string& error) {
  if (password.size() > kLargestInput || salt.size() > kLargestInput ||
      PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt),
                        static_cast<int>(salt.size()), kKeyIterations, EVP_sha1(),
                        static_cast<int>(key.size()), key.data()) != 1) {
    error = "the key could not be derived";
    return false;
  }
  return true;
}

// Deriving the key is most of the cost of a small save (1000 HMAC-SHA1 rounds) and depends on
// the password and salt alone, so the key of the latest ones is kept for the run; other ones
// derive it again. Its bytes, and the texts it came from, are wiped when it is forgotten and
// when the program ends.
class KeyCache {
 public:
  KeyCache() = default;
  KeyCache(const KeyCache&) = delete;
  KeyCache& operator=(const KeyCache&) = delete;
  ~KeyCache() { Forget(); }

  bool Get(const CipherSettings& settings, SecretKey& key, std::string& error) {
    const std::lock_guard lock(mutex_);
    if (!held_ || password_ != settings.password || salt_ != settings.salt) {
      ForgetLocked();
      if (!DeriveKey(settings.password, settings.salt, key_.bytes, error)) {
        ForgetLocked();
        return false;
      }
      password_ = settings.password;
      salt_ = settings.salt;
      held_ = true;
    }
    key.bytes = key_.bytes;
    return true;
  }

  void Forget() {
    const std::lock_guard lock(mutex_);
    ForgetLocked();
  }

 private:
  void ForgetLocked() {
    OPENSSL_cleanse(key_.bytes.data(), key_.bytes.size());
    Wipe(password_);
    Wipe(salt_);
    held_ = false;
  }

  std::mutex mutex_;
  bool held_ = false;
  std::string password_;
  std::string salt_;
  SecretKey key_;
};

KeyCache& TheKeyCache() {
  static KeyCache cache;
  return cache;
}

size_t WholeBlocks(size_t bytes) {
  return (bytes + kBlockBytes - 1) / kBlockBytes * kBlockBytes;
}

// AES-128-CBC without padding, one way, over whole blocks given in order and changed in place.
class CipherPass {
 public:
  explicit CipherPass(bool encrypt) : encrypt_(encrypt) {}

  // False (with error) when the settings or the library refuse.
  bool Begin(const CipherSettings& settings, std::string& error) {
    SecretKey key;
    if (!CheckSettings(settings, error) || !TheKeyCache().Get(settings, key, error)) return false;
    context_.reset(EVP_CIPHER_CTX_new());
    const bool ready =
        context_ &&
        EVP_CipherInit_ex(context_.get(), EVP_aes_128_cbc(), nullptr, key.bytes.data(),
                          Bytes(settings.initialisationVector), encrypt_ ? 1 : 0) == 1 &&
        EVP_CIPHER_CTX_set_padding(context_.get(), 0) == 1;
    return ready || Failed(error);
  }

  // size is a whole number of blocks.
  bool Run(unsigned char* blocks, size_t size, std::string& error) {
    int written = 0;
    const bool ran =
        size <= kLargestInput &&
        EVP_CipherUpdate(context_.get(), blocks, &written, blocks, static_cast<int>(size)) == 1 &&
        static_cast<size_t>(written) == size;
    return ran || Failed(error);
  }

 private:
  bool Failed(std::string& error) const {
    error = encrypt_ ? "the text could not be enciphered" : "the text could not be deciphered";
    return false;
  }

  bool encrypt_;
  CipherContext context_;
};

// The length of the UTF-8 sequence starting at text[at], or 0 when it is malformed, overlong,
// a surrogate or beyond U+10FFFF.
size_t Utf8SequenceLength(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() - at < length) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  return length;
}

// Why the deciphered text cannot be a progress text, or null when it is UTF-8 without a zero
// byte. The text is nearly all ASCII, so eight bytes at a time pass when none has its top bit set
// and none is zero; only the others are looked at one by one.
const char* TextProblem(std::string_view text) {
  constexpr uint64_t kLowBits = 0x0101010101010101;
  constexpr uint64_t kTopBits = 0x8080808080808080;
  for (size_t at = 0; at < text.size();) {
    if (text.size() - at >= sizeof(uint64_t)) {
      uint64_t word = 0;
      std::memcpy(&word, text.data() + at, sizeof word);
      const bool hasZero = ((word - kLowBits) & ~word & kTopBits) != 0;
      if ((word & kTopBits) == 0 && !hasZero) {
        at += sizeof word;
        continue;
      }
    }
    // Only the padding is zeros: a zero byte inside would end the JSON text there, silently.
    if (text[at] == '\0') return "the deciphered text holds a zero byte before its end";
    const size_t length = Utf8SequenceLength(text, at);
    if (length == 0) return "the deciphered text is not UTF-8 (a wrong key or a damaged file)";
    at += length;
  }
  return nullptr;
}

}  // namespace

CipherSettings CipherSettings::Current() {
  return {FromEnvironment("SALTMERE_CIPHER_PASSWORD", SALTMERE_SAVE_PASSWORD),
          FromEnvironment("SALTMERE_CIPHER_SALT", SALTMERE_SAVE_SALT),
          FromEnvironment("SALTMERE_CIPHER_IV", SALTMERE_SAVE_IV)};
}

void ProgressCipher::ForgetKey() {
  TheKeyCache().Forget();
}

std::optional<std::string> ProgressCipher::Encipher(std::string_view plainText,
                                                    const CipherSettings& settings,
                                                    std::string& error) {
  // An empty text would give an empty file, which no reader accepts.
  if (plainText.empty() || plainText.size() > kLargestInput) {
    error = plainText.empty() ? "there is no text to encipher" : "the text is too long";
    return std::nullopt;
  }
  CipherPass pass(true);
  if (!pass.Begin(settings, error)) return std::nullopt;
  // A piece at a time through a small buffer: the plain text is never copied whole, and each
  // piece of cipher text is still in cache when it is written as Base64. Pieces are whole blocks
  // and whole Base64 groups of 3 bytes, so their texts join into the text of the whole.
  std::array<unsigned char, kPieceBytes> piece{};
  std::string text;
  text.reserve(Base64::EncodedLength(WholeBlocks(plainText.size())));
  bool enciphered = true;
  for (size_t at = 0; enciphered && at < plainText.size(); at += piece.size()) {
    const size_t taken = std::min(piece.size(), plainText.size() - at);
    const size_t size = WholeBlocks(taken);
    std::memcpy(piece.data(), plainText.data() + at, taken);
    std::memset(piece.data() + taken, 0, size - taken);
    enciphered = pass.Run(piece.data(), size, error);
    if (enciphered) Base64::Append({reinterpret_cast<const char*>(piece.data()), size}, text);
  }
  OPENSSL_cleanse(piece.data(), piece.size());
  if (enciphered) return text;
  return std::nullopt;
}

std::optional<std::string> ProgressCipher::Decipher(std::string_view base64,
                                                    const CipherSettings& settings,
                                                    std::string& error) {
  std::optional<std::string> decoded = Base64::Decode(base64);
  if (!decoded) {
    error = "the text is not Base64";
    return std::nullopt;
  }
  std::string& text = *decoded;
  if (text.empty() || text.size() % kBlockBytes != 0) {
    error = "the cipher text is not a whole number of blocks";
    return std::nullopt;
  }
  CipherPass pass(false);
  if (!pass.Begin(settings, error) || !pass.Run(Bytes(text), text.size(), error))
    return std::nullopt;
  text.erase(text.find_last_not_of('\0') + 1);
  if (const char* problem = TextProblem(text)) {
    error = problem;
    return std::nullopt;
  }
  return decoded;
}

}  // namespace engine
