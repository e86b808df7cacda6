#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace engine {

namespace {

std::optional<std::filesystem::path>& Chosen() {
  static std::optional<std::filesystem::path> chosen;
  return chosen;
}

std::filesystem::path UserDefault() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "saltmere";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "saltmere";
  return std::filesystem::current_path() / "saltmere-data";
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  return Chosen().value_or(UserDefault());
}

bool DataFolder::SetPath(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) return false;
  Chosen() = folder;
  return true;
}

}  // namespace engine
