#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

// Reads a small JSON asset (a prop, a material) whole, refusing files too big to be one.
class JsonAssetFile {
 public:
  static constexpr std::uintmax_t kMaxBytes = 1 << 20;

  // Nothing, with `error` saying why, when the file cannot be read or parsed.
  static std::optional<nlohmann::json> Read(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
