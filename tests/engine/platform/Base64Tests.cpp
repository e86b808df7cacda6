/*
 * Checks Base64 in both directions: known texts and generated bytes must survive the round trip,
 * and Decode must refuse text that Encode would not produce, apart from white space.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Base64.h"

namespace {

using engine::Base64;

TEST(Base64, WritesTheStandardTextAndReadsItBack) {
  // RFC 4648's examples: every way the last quad can end.
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xFF\xFE\x00\x3E\x3F", 5), "//4APj8="},
  };
  for (const auto& [bytes, text] : pairs) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Base64::Encode(bytes), text);
    EXPECT_EQ(Base64::Decode(text), bytes);
  }
  // Every byte value, in every place of a quad.
  std::string all;
  // Seven is odd, so any 256 bytes in a row hold each value once.
  for (int i = 0; i < 256 * 3 + 2; ++i) all += static_cast<char>(i * 7);
  // Lengths 1, 98 and 195 leave 1, 2 and 0 bytes in the last group, so all three endings take
  // turns.
  for (size_t length = 1; length <= all.size(); length += 97)
    EXPECT_EQ(Base64::Decode(Base64::Encode(all.substr(0, length))), all.substr(0, length));
}

TEST(Base64, ReadsOnlyWhatItWouldWrite) {
  struct Case {
    const char* text;
    // Empty means refused, which differs from an empty string: white space alone decodes to "".
    // "Zh==" is refused although its first eight bits are the same "f" as in "Zg==".
    std::optional<std::string> bytes;
  };
  const std::vector<Case> cases = {
      {"Zm9v\nYmFy\n", "foobar"}, {"Zm9vYg==\r\n", "foob"},
      {" Zm 9v\tYmE= ", "fooba"}, {" \n", ""},
      {"Zm9", std::nullopt},      {"Zm9vY===", std::nullopt},
      {"Zm=vYmFy", std::nullopt}, {"Zg==Zm9v", std::nullopt},
      {"Zm9vYm!y", std::nullopt}, {"Zm9vYm!y\n", std::nullopt},
      {"Zm9\x80", std::nullopt},  {"Zh==", std::nullopt},  // stray bits after the last byte
      {"Zm9=", std::nullopt},     {"Zm-_", std::nullopt},  // the URL alphabet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Base64::Decode(c.text), c.bytes);
  }
}

}  // namespace
