/*
 * Copies text one character at a time into a bounded excerpt, replacing what would garble a log
 * line.
 */
#include "engine/core/TextExcerpt.h"

namespace engine {

namespace {

// The length of the UTF-8 character that starts at `at`, or 0 when the bytes there are not one.
size_t CharacterLength(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  // Bytes 0x80 to 0xC1 cannot start a character: they are continuation bytes or leads of overlong
  // forms.
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  return length;
}

bool IsControl(char c) {
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

}  // namespace

std::string Excerpt(std::string_view text, size_t length) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t character = CharacterLength(text, at);
    // The limit counts output bytes without the dots: at length 40 with 39 bytes written, a
    // two-byte character would make 41, so the excerpt stops at 39 plus "...".
    if (out.size() + (character ? character : 1) > length) return out + "...";
    if (character == 0 || (character == 1 && IsControl(text[at])))
      out += '?';
    else
      out.append(text.substr(at, character));
    at += character ? character : 1;
  }
  return out;
}

std::string Quoted(std::string_view text) {
  return '"' + Excerpt(text) + '"';
}

}  // namespace engine
