#pragma once

#include <filesystem>

namespace engine {

// The per-application folder where the game keeps its files (save records, settings).
class DataFolder {
 public:
  // The folder in use: the one set, else the per-user default ($XDG_DATA_HOME/saltmere or
  // ~/.local/share/saltmere).
  static std::filesystem::path Path();
  // Uses folder from now on, creating it when missing; false (and the folder unchanged) when it
  // cannot be created.
  static bool SetPath(const std::filesystem::path& folder);
};

}  // namespace engine
