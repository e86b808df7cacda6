#include "engine/platform/ProgressCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "CipherBuildSettings.h"

namespace engine {

namespace {

constexpr size_t kBlockBytes = 16;
constexpr size_t kKeyBytes = 128 / 8;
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

// One pass of AES-128-CBC without padding over whole blocks, either way.
std::optional<std::string> RunCipher(std::string_view input, const CipherSettings& settings,
                                     bool encrypt, std::string& error) {
  SecretKey key;
  if (!CheckSettings(settings, error) || !TheKeyCache().Get(settings, key, error))
    return std::nullopt;
  CipherContext context(EVP_CIPHER_CTX_new());
  std::string output(input.size() + kBlockBytes, '\0');
  int written = 0;
  int finalWritten = 0;
  const bool ran = context &&
                   EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.bytes.data(),
                                     Bytes(settings.initialisationVector), encrypt ? 1 : 0) == 1 &&
                   EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
                   EVP_CipherUpdate(context.get(), Bytes(output), &written, Bytes(input),
                                    static_cast<int>(input.size())) == 1 &&
                   EVP_CipherFinal_ex(context.get(), Bytes(output) + written, &finalWritten) == 1;
  if (!ran) {
    error = encrypt ? "the text could not be enciphered" : "the text could not be deciphered";
    return std::nullopt;
  }
  output.resize(static_cast<size_t>(written) + static_cast<size_t>(finalWritten));
  return output;
}

std::string EncodeBase64(std::string_view bytes) {
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int length = EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(length));
  return text;
}

bool IsBase64Letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  return c == '+' ? 62 : 63;
}

// The number of "=" at the end, or -1 when the text is not exactly what EncodeBase64 could
// have written: EVP_DecodeBlock alone would accept spaces and stray bits.
int CanonicalPadding(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return -1;
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  const size_t letters = text.size() - padding;
  for (size_t i = 0; i < letters; ++i)
    if (!IsBase64Letter(text[i])) return -1;
  // The bits after the last whole byte must be zero, or two texts would give the same bytes.
  const int unusedBits = padding == 2 ? 0x0F : padding == 1 ? 0x03 : 0;
  if ((Base64Value(text[letters - 1]) & unusedBits) != 0) return -1;
  return static_cast<int>(padding);
}

bool IsAsciiWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Tools wrap Base64 at 64 or 76 columns and end it with a newline (CRLF on some systems); only
// the letters carry the bytes.
std::string WithoutWhitespace(std::string_view text) {
  std::string letters;
  letters.reserve(text.size());
  for (char c : text)
    if (!IsAsciiWhitespace(c)) letters += c;
  return letters;
}

std::optional<std::string> DecodeBase64(std::string_view wrapped, std::string& error) {
  const std::string text = WithoutWhitespace(wrapped);
  const int padding = text.size() > kLargestInput ? -1 : CanonicalPadding(text);
  if (padding < 0) {
    error = "the text is not Base64";
    return std::nullopt;
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  const int length = EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
  if (length < padding) {
    error = "the text is not Base64";
    return std::nullopt;
  }
  bytes.resize(static_cast<size_t>(length - padding));
  return bytes;
}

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

bool IsUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const size_t length = Utf8SequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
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
  std::string padded(plainText);
  padded.resize((padded.size() + kBlockBytes - 1) / kBlockBytes * kBlockBytes, '\0');
  std::optional<std::string> cipherText = RunCipher(padded, settings, true, error);
  OPENSSL_cleanse(padded.data(), padded.size());
  if (!cipherText) return std::nullopt;
  return EncodeBase64(*cipherText);
}

std::optional<std::string> ProgressCipher::Decipher(std::string_view base64,
                                                    const CipherSettings& settings,
                                                    std::string& error) {
  std::optional<std::string> cipherText = DecodeBase64(base64, error);
  if (!cipherText) return std::nullopt;
  if (cipherText->empty() || cipherText->size() % kBlockBytes != 0) {
    error = "the cipher text is not a whole number of blocks";
    return std::nullopt;
  }
  std::optional<std::string> plainText = RunCipher(*cipherText, settings, false, error);
  if (!plainText) return std::nullopt;
  plainText->erase(plainText->find_last_not_of('\0') + 1);
  // Only the padding is zeros: a zero byte inside would end the JSON text there, silently.
  if (plainText->find('\0') != std::string::npos) {
    error = "the deciphered text holds a zero byte before its end";
    return std::nullopt;
  }
  if (!IsUtf8(*plainText)) {
    error = "the deciphered text is not UTF-8 (a wrong key or a damaged file)";
    return std::nullopt;
  }
  return plainText;
}

}  // namespace engine
