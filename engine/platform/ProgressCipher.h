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

// AES-128-CBC with a PBKDF2-HMAC-SHA1 key (1000 iterations), zero padding, standard Base64
// written on one line.
// The key is derived on first use and kept until the password or salt changes, ForgetKey is
// called or the program ends; it is wiped then. Errors are short and never hold the key, the
// password or the plain text.
class ProgressCipher {
 public:
  // The Base64 cipher text, or nothing with `error` saying why (an empty plain text, an
  // initialisation vector that is not 16 bytes, a library failure).
  static std::optional<std::string> Encipher(std::string_view plainText,
                                             const CipherSettings& settings, std::string& error);
  // The plain text with trailing zero bytes removed, or nothing with `error` saying why: text
  // that is not canonical Base64 once its whitespace is left out (line breaks, a final newline),
  // a cipher text that is not a positive multiple of 16 bytes, deciphered bytes that are not
  // UTF-8 (which is what a wrong key gives) or that hold a zero byte before the padding.
  static std::optional<std::string> Decipher(std::string_view base64,
                                             const CipherSettings& settings, std::string& error);
  // Wipes the kept key; the next call derives it again.
  static void ForgetKey();
};

}  // namespace engine
