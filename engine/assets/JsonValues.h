#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/EnumEntries.h"

// Reading single values from template JSON. Each Read returns an empty string when it set `out`,
// else a short description of what was wrong, worded for the content author.
namespace engine::json_values {

std::string Read(const nlohmann::json& j, bool& out);
// Integral numbers only, 3.0 included; anything outside the 32-bit range is refused.
std::string Read(const nlohmann::json& j, int32_t& out);
std::string Read(const nlohmann::json& j, float& out);
std::string Read(const nlohmann::json& j, std::string& out);
std::string Read(const nlohmann::json& j, glm::vec2& out);
std::string Read(const nlohmann::json& j, glm::vec3& out);
std::string Read(const nlohmann::json& j, glm::vec4& out);
// Euler angles in degrees [x, y, z] or a quaternion [x, y, z, w].
std::string Read(const nlohmann::json& j, glm::quat& out);
// [r, g, b], [r, g, b, a] with channels from 0 to 1, or "#RRGGBB" / "#RRGGBBAA".
std::string Read(const nlohmann::json& j, Color& out);
// A single number or [x, y, z].
std::string ReadScale(const nlohmann::json& j, glm::vec3& out);
// A number, or with entries a value name. A named enumeration accepts only the numbers of its
// values, except that a flags enumeration accepts any combination of them, also written as a
// list of names and numbers. Flags are told apart by their values: powers of two, beside which a
// zero ("None") is allowed when there are at least three of them, so that {0, 1, 2} stays a
// plain enumeration.
std::string ReadEnum(const nlohmann::json& j, std::span<const EnumEntry> entries, int64_t& out);

// The value as written in the file, for an error line: an excerpt when it is long, and never
// more of it walked than the excerpt shows.
std::string Describe(const nlohmann::json& j);

}  // namespace engine::json_values
