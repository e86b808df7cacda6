#include "engine/platform/Base64.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Every 12 bits as their two letters, so three bytes are written with two look-ups.
using PairTable = std::array<std::array<char, 2>, 4096>;

constexpr PairTable MakePairTable() {
  PairTable pairs{};
  for (size_t bits = 0; bits < pairs.size(); ++bits)
    pairs[bits] = {kAlphabet[bits >> 6], kAlphabet[bits & 63]};
  return pairs;
}

constexpr PairTable kPairs = MakePairTable();

// The 24 bits of a quad, most significant first, as the uint32_t whose first three bytes in
// memory are the quad's three bytes; the fourth is the flag byte.
constexpr uint32_t InMemoryOrder(uint32_t bits) {
  if constexpr (std::endian::native == std::endian::little)
    return (bits >> 16 & 0xFF) | (bits & 0xFF00) | (bits & 0xFF) << 16;
  else
    return bits << 8;
}

// Set, in the flag byte, in the entry of every byte that is not a letter; it survives the OR of
// a quad.
constexpr uint32_t kNotALetter = std::endian::native == std::endian::little ? 1u << 24 : 1u;

// For each of a quad's four places, every letter's six bits already where they land among the
// quad's three bytes, so a quad decodes with four look-ups, three ORs and one store.
using QuadTables = std::array<std::array<uint32_t, 256>, 4>;

constexpr QuadTables MakeQuadTables() {
  QuadTables tables{};
  for (size_t place = 0; place < 4; ++place) {
    tables[place].fill(kNotALetter);
    for (uint32_t value = 0; value < kAlphabet.size(); ++value)
      tables[place][static_cast<unsigned char>(kAlphabet[value])] =
          InMemoryOrder(value << (18 - 6 * place));
  }
  return tables;
}

constexpr QuadTables kQuadTables = MakeQuadTables();

uint32_t QuadBits(const unsigned char* quad) {
  return kQuadTables[0][quad[0]] | kQuadTables[1][quad[1]] | kQuadTables[2][quad[2]] |
         kQuadTables[3][quad[3]];
}

// Decodes quads of letters into three bytes each and returns the OR of their bits, which holds
// kNotALetter when one of them was not a letter. Each store writes a fourth byte, which the next
// quad overwrites; the last quad writes only its three.
uint32_t DecodeQuads(const unsigned char* in, size_t quads, unsigned char* out) {
  if (quads == 0) return 0;
  uint32_t seen = 0;
  for (const unsigned char* const last = in + 4 * (quads - 1); in != last; in += 4, out += 3) {
    const uint32_t bits = QuadBits(in);
    seen |= bits;
    std::memcpy(out, &bits, sizeof bits);
  }
  const uint32_t bits = QuadBits(in);
  std::memcpy(out, &bits, 3);
  return seen | bits;
}

// The last quad's bytes when it holds padding: "xy==" gives one, "xyz=" two. The padding reads
// as zero bits, and so must the bits after the last whole byte, which land in the bytes left
// out; with the flag byte, all of those are zero when the quad is what Encode writes.
bool DecodePaddedQuad(const unsigned char* in, size_t padding, unsigned char* out) {
  constexpr unsigned char kZero = 'A';
  const std::array<unsigned char, 4> quad = {in[0], in[1], padding == 2 ? kZero : in[2], kZero};
  const uint32_t bits = QuadBits(quad.data());
  std::array<unsigned char, 4> decoded{};
  std::memcpy(decoded.data(), &bits, sizeof bits);
  std::copy_n(decoded.begin(), 3 - padding, out);
  return std::all_of(decoded.begin() + 3 - padding, decoded.end(),
                     [](unsigned char byte) { return byte == 0; });
}

// Decodes text, taken as it is; false when it is not exactly what Encode writes.
bool DecodeExact(std::string_view text, std::string& bytes) {
  if (text.size() % 4 != 0) return false;
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  const size_t wholeQuads = text.size() / 4 - (padding > 0 ? 1 : 0);
  bytes.resize(text.size() / 4 * 3);
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());
  const bool decoded =
      (DecodeQuads(in, wholeQuads, out) & kNotALetter) == 0 &&
      (padding == 0 || DecodePaddedQuad(in + 4 * wholeQuads, padding, out + 3 * wholeQuads));
  bytes.resize(bytes.size() - padding);
  return decoded;
}

bool IsAsciiWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  std::string text;
  Append(bytes, text);
  return text;
}

void Base64::Append(std::string_view bytes, std::string& text) {
  const size_t start = text.size();
  text.resize(start + EncodedLength(bytes.size()), '=');
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = in + bytes.size();
  char* out = text.data() + start;
  for (; end - in >= 3; in += 3, out += 4) {
    const uint32_t bits = uint32_t{in[0]} << 16 | uint32_t{in[1]} << 8 | in[2];
    std::memcpy(out, kPairs[bits >> 12].data(), 2);
    std::memcpy(out + 2, kPairs[bits & 0xFFF].data(), 2);
  }
  if (in == end) return;
  // One or two bytes left: two or three letters, then the padding already in place.
  const bool two = end - in == 2;
  const uint32_t bits = uint32_t{in[0]} << 16 | (two ? uint32_t{in[1]} << 8 : 0);
  std::memcpy(out, kPairs[bits >> 12].data(), 2);
  if (two) out[2] = kPairs[bits & 0xFFF][0];
}

std::optional<std::string> Base64::Decode(std::string_view text) {
  std::string bytes;
  if (DecodeExact(text, bytes)) return bytes;
  // Only text from tools gets here, wrapped at 64 or 76 columns and ended by a newline (CRLF
  // on some systems): only the letters carry the bytes.
  std::string letters(text.size(), '\0');
  letters.erase(std::remove_copy_if(text.begin(), text.end(), letters.begin(), IsAsciiWhitespace),
                letters.end());
  if (letters.size() < text.size() && DecodeExact(letters, bytes)) return bytes;
  return std::nullopt;
}

}  // namespace engine
