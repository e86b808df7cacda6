#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The per-application folder where the game keeps its files (save records, settings).
class DataFolder {
 public:
  // The names SDL's preference path is made of. With no organisation the folder is
  // $XDG_DATA_HOME/saltmere, else ~/.local/share/saltmere, on Linux; on Android the app's
  // internal storage.
  static constexpr const char* kOrganisation = "";
  static constexpr const char* kApplication = "saltmere";

  // The folder in use, without a trailing separator: the one set, else the default, opened on
  // first use.
  static std::filesystem::path Path();
  // Uses folder from now on, creating it when missing; false with error saying why (and the
  // folder in use unchanged) when it cannot be created or written in.
  static bool SetPath(const std::filesystem::path& folder, std::string& error);
  // The same, for a folder the caller has just made.
  static bool SetPath(const std::filesystem::path& folder);
  // Uses SDL's preference path for the game from now on; SDL creates it when missing.
  static bool UseDefault(std::string& error);
};

}  // namespace engine
