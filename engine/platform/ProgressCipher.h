#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The texts the progress-file key and initialisation vector come from. A release build sets
// them at configure time; tests may override them through the environment.
struct CipherSettings {
  std::string password;
  std::string salt;
  std::string initialisationVector;

  // The build's values, each replaced by SALTMERE_CIPHER_PASSWORD / _SALT / _IV when set.
  static CipherSettings Current();
};

// AES-128-CBC with a PBKDF2-HMAC-SHA1 key (1000 iterations), zero padding, standard Base64.
class ProgressCipher {
 public:
  static std::string Encipher(std::string_view plainText, const CipherSettings& settings);
  // The plain text with trailing zero bytes removed, or nothing with `error` saying why.
  static std::optional<std::string> Decipher(std::string_view base64, const CipherSettings& settings,
                                             std::string& error);
};

}  // namespace engine
