/*
 * Converts single JSON values into C++ values with strict checks on type and range. The readers
 * return an empty string on success and otherwise a message for the user; Read, ReadScale and
 * ReadEnum assign out only after all checks have passed, so a failure leaves it untouched.
 * Vectors, quaternions and colours are built on ReadNumbers, integers and enumerations on
 * WholeNumber. Messages quote the offending value through Describe, which keeps the quote short
 * however large the value is.
 */
#include "engine/assets/JsonValues.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/TextExcerpt.h"

namespace engine::json_values {

namespace {

using nlohmann::json;

constexpr size_t kNamesListed = 8;

std::string Got(std::string_view expected, const json& j) {
  return "expected " + std::string(expected) + ", got " + Describe(j);
}

// The integral value of j when it is a whole number inside [low, high].
std::optional<int64_t> WholeNumber(const json& j, int64_t low, int64_t high) {
  // This test must come first: is_number_integer is also true for unsigned values, and a value
  // above the int64 range would wrap there. low is not checked because the callers pass a negative
  // one. With int32 bounds, 3000000000 exceeds 2147483647 and is refused.
  if (j.is_number_unsigned()) {
    const uint64_t u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(high)) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (j.is_number_integer()) {
    const int64_t i = j.get<int64_t>();
    if (i < low || i > high) return std::nullopt;
    return i;
  }
  // Whole numbers in floating-point form count too: 3.0 and 1e3 are accepted, 3.5 is not. j must
  // be a number, since get<double> throws on other types.
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
  // Compared as doubles: the bounds round up at the top of the int64 range, hence the strict <.
  if (d < static_cast<double>(low) || d >= static_cast<double>(high) + 1.0) return std::nullopt;
  return static_cast<int64_t>(d);
}

std::string ReadNumbers(const json& j, std::span<float> out, std::string_view expected) {
  if (!j.is_array() || j.size() != out.size()) return Got(expected, j);
  // A bad element is reported against the whole array, so the message shows the expected shape.
  // out may be partly written by then, which is why callers pass a temporary.
  for (size_t i = 0; i < out.size(); ++i)
    if (!Read(j[i], out[i]).empty()) return Got(expected, j);
  return {};
}

template <class Vector>
std::string ReadVector(const json& j, Vector& out, std::string_view expected) {
  float n[Vector::length()] = {};
  if (std::string error = ReadNumbers(j, n, expected); !error.empty()) return error;
  for (int i = 0; i < Vector::length(); ++i) out[i] = n[i];
  return {};
}

// Same order as Transform's Euler angles: z, then x, then y.
glm::quat EulerDegreesToQuat(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  // A quaternion product applies its right factor first, so z stands last.
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseHexColor(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // With 7 characters c stops at 2 and alpha keeps its 1; with 9 the fourth pair sets it.
  // "#FF8000" gives 255/255, 128/255 and 0.
  for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
    const int high = HexDigit(text[c * 2 + 1]);
    const int low = HexDigit(text[c * 2 + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool IsPowerOfTwo(int64_t v) {
  return v > 0 && (v & (v - 1)) == 0;
}

// The combined bits of a flags enumeration, or nullopt for a plain one.
std::optional<int64_t> FlagMask(std::span<const EnumEntry> entries) {
  int64_t mask = 0;
  int powers = 0;
  bool hasZero = false;
  for (const EnumEntry& e : entries) {
    if (e.value == 0) {
      hasZero = true;
    } else if (IsPowerOfTwo(e.value)) {
      mask |= e.value;
      ++powers;
    } else {
      return std::nullopt;
    }
  }
  // Entries 0, 1, 2 could be plain counting, so with a zero at least three powers are needed: {0,
  // 1, 2} is plain, {0, 1, 2, 4} has mask 7. Without a zero {1, 2} is enough and has mask 3. A
  // value such as 3 or a negative one has already ruled flags out above.
  if (powers == 0 || (hasZero && powers < 3)) return std::nullopt;
  return mask;
}

std::string ListNames(std::span<const EnumEntry> entries) {
  std::string names;
  // Caps the message for long enumerations: with ten entries, eight names and ", ..." are shown.
  for (size_t i = 0; i < entries.size() && i < kNamesListed; ++i)
    names += (i ? ", " : "") + std::string(entries[i].name);
  if (entries.size() > kNamesListed) names += ", ...";
  return names;
}

std::string ReadEnumNumber(const json& j, std::span<const EnumEntry> entries, int64_t& out) {
  const auto number =
      WholeNumber(j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
  if (!number) return Got("an integer or a value name", j);
  // An enumeration without entries offers nothing to check against, so any integer passes.
  if (entries.empty() || !FindEnumName(entries, *number).empty()) {
    out = *number;
    return {};
  }
  // Accepts combinations that have no name of their own: with mask 7, 5 passes while 8 has a bit
  // outside the mask. Zero passes as the empty combination.
  if (const auto mask = FlagMask(entries); mask && *number >= 0 && (*number & ~*mask) == 0) {
    out = *number;
    return {};
  }
  return std::to_string(*number) + " is not a value of this enumeration (" + ListNames(entries) +
         ")";
}

std::string ReadEnumName(const json& j, std::span<const EnumEntry> entries, int64_t& out) {
  const std::string& name = j.get_ref<const std::string&>();
  if (entries.empty()) return Got("a number (this enumeration has no value names)", j);
  const auto value = FindEnumValue(entries, name);
  if (!value)
    return "unknown value " + Quoted(name) + " (expected one of " + ListNames(entries) + ")";
  out = *value;
  return {};
}

std::string ReadFlagList(const json& j, std::span<const EnumEntry> entries, int64_t& out) {
  if (!FlagMask(entries)) return Got("a single value of this enumeration", j);
  int64_t combined = 0;
  for (const json& element : j) {
    int64_t value = 0;
    // Refusing nested lists here keeps ReadEnum from coming back into this function, so the
    // recursion is one level deep.
    if (element.is_array()) return Got("a value name or number", element);
    if (std::string error = ReadEnum(element, entries, value); !error.empty()) return error;
    // Names and numbers may be mixed, and repeats change nothing. Entries worth 1 and 4 combine to
    // 5; an empty list gives 0.
    combined |= value;
  }
  out = combined;
  return {};
}

// Writes j as JSON, but only until the text is long enough to be cut to an excerpt: a value
// from a file can be megabytes long or thousands of levels deep.
void AppendDescription(const json& j, std::string& out) {
  // Each nested level adds a bracket before going deeper, so this check bounds the recursion as
  // well as the length.
  if (out.size() > kExcerptLength) return;
  if (j.is_string()) {
    // Cut before dump, so a huge string is not escaped in full; dump adds the quotes.
    out += json(Excerpt(j.get_ref<const std::string&>())).dump();
  } else if (j.is_array()) {
    out += '[';
    for (auto it = j.begin(); it != j.end() && out.size() <= kExcerptLength; ++it) {
      if (it != j.begin()) out += ',';
      AppendDescription(*it, out);
    }
    out += ']';
  } else if (j.is_object()) {
    out += '{';
    for (auto it = j.begin(); it != j.end() && out.size() <= kExcerptLength; ++it) {
      if (it != j.begin()) out += ',';
      out += json(Excerpt(it.key())).dump() + ':';
      AppendDescription(it.value(), out);
    }
    out += '}';
  } else {
    out += j.dump();
  }
}

}  // namespace

std::string Read(const json& j, bool& out) {
  if (!j.is_boolean()) return Got("true or false", j);
  out = j.get<bool>();
  return {};
}

std::string Read(const json& j, int32_t& out) {
  if (!j.is_number()) return Got("an integer", j);
  const auto value =
      WholeNumber(j, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  // Tells the two failures apart: 3.5 is not an integer, whereas 3000000000 is one that does not
  // fit.
  if (!value)
    return j.is_number_float() && std::trunc(j.get<double>()) != j.get<double>()
               ? Got("an integer", j)
               : Describe(j) + " is out of range for a 32-bit integer";
  out = static_cast<int32_t>(*value);
  return {};
}

std::string Read(const json& j, float& out) {
  if (!j.is_number()) return Got("a number", j);
  const float value = static_cast<float>(j.get<double>());
  // A JSON number can be a valid double and still overflow a float, as 1e39 does. Mere loss of
  // precision is accepted.
  if (!std::isfinite(value)) return Describe(j) + " is out of range for a float";
  out = value;
  return {};
}

std::string Read(const json& j, std::string& out) {
  if (!j.is_string()) return Got("a string", j);
  out = j.get<std::string>();
  return {};
}

std::string Read(const json& j, glm::vec2& out) {
  return ReadVector(j, out, "[x, y]");
}
std::string Read(const json& j, glm::vec3& out) {
  return ReadVector(j, out, "[x, y, z]");
}
std::string Read(const json& j, glm::vec4& out) {
  return ReadVector(j, out, "[x, y, z, w]");
}

std::string Read(const json& j, glm::quat& out) {
  constexpr std::string_view expected = "Euler angles [x, y, z] or a quaternion [x, y, z, w]";
  if (!j.is_array()) return Got(expected, j);
  // The length picks the form: three numbers are angles in degrees, and any length other than four
  // fails in ReadVector below.
  if (j.size() == 3) {
    glm::vec3 degrees{};
    if (!ReadVector(j, degrees, expected).empty()) return Got(expected, j);
    out = EulerDegreesToQuat(degrees);
    return {};
  }
  glm::vec4 xyzw{};
  if (!ReadVector(j, xyzw, expected).empty()) return Got(expected, j);
  // Must come before normalize, which would divide by zero.
  if (glm::dot(xyzw, xyzw) == 0.0f) return "a quaternion of length zero is not a rotation";
  // The length need not be 1: [0, 0, 0, 2] becomes the identity. The glm constructor takes w
  // first.
  out = glm::normalize(glm::quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z));
  return {};
}

std::string Read(const json& j, Color& out) {
  constexpr std::string_view expected = "a colour [r, g, b], [r, g, b, a] or \"#RRGGBB[AA]\"";
  if (j.is_string()) {
    const auto parsed = ParseHexColor(j.get_ref<const std::string&>());
    if (!parsed) return Got(expected, j);
    out = *parsed;
    return {};
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return Got(expected, j);
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // The span covers just the channels given, so a three-element colour keeps alpha 1, which also
  // passes the range check below.
  if (!ReadNumbers(j, std::span(channels, j.size()), expected).empty()) return Got(expected, j);
  for (float c : channels)
    if (c < 0.0f || c > 1.0f) return "colour channels run from 0 to 1, got " + Describe(j);
  out = Color{channels[0], channels[1], channels[2], channels[3]};
  return {};
}

std::string ReadScale(const json& j, glm::vec3& out) {
  // A single number scales all axes alike: 2 gives (2, 2, 2).
  if (j.is_number()) {
    float uniform = 0.0f;
    if (std::string error = Read(j, uniform); !error.empty()) return error;
    out = glm::vec3(uniform);
    return {};
  }
  return ReadVector(j, out, "a number or [x, y, z]");
}

std::string ReadEnum(const json& j, std::span<const EnumEntry> entries, int64_t& out) {
  if (j.is_number()) return ReadEnumNumber(j, entries, out);
  if (j.is_string()) return ReadEnumName(j, entries, out);
  // Without entries there are no flags to combine, so a list falls through to the error.
  if (j.is_array() && !entries.empty()) return ReadFlagList(j, entries, out);
  return Got(entries.empty() ? "an integer" : "an integer or a value name", j);
}

std::string Describe(const json& j) {
  std::string text;
  AppendDescription(j, text);
  // AppendDescription checks the length only between pieces and can overshoot, so the text is cut
  // once more.
  return Excerpt(text);
}

}  // namespace engine::json_values
