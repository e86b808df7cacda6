#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64: the RFC 4648 alphabet with "=" padding, written on one line.
class Base64 {
 public:
  static constexpr size_t EncodedLength(size_t bytes) { return (bytes + 2) / 3 * 4; }

  static std::string Encode(std::string_view bytes);
  // Appends the text of bytes to text. Pieces of a whole multiple of 3 bytes long (all but the
  // last) join into the text of the whole.
  static void Append(std::string_view bytes, std::string& text);
  // The bytes of text, which must be exactly what Encode writes once ASCII whitespace is left
  // out (tools wrap lines and end with a newline); nothing for any other letter, misplaced or
  // missing padding, or padding bits that are not zero (two texts would give the same bytes).
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
