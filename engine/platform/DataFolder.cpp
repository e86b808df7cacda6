#include "engine/platform/DataFolder.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct SdlFree {
  void operator()(char* text) const { SDL_free(text); }
};

std::optional<std::filesystem::path>& Chosen() {
  static std::optional<std::filesystem::path> chosen;
  return chosen;
}

// Where the files would go if SDL cannot say (no HOME, no XDG_DATA_HOME); never created, so
// every write there fails and says so.
std::filesystem::path Unusable() {
  return "saltmere-data";
}

// Saves go through temporary files beside the record, so the folder itself must take new names.
bool IsWritable(const std::filesystem::path& folder, std::string& error) {
  if (::access(folder.c_str(), W_OK | X_OK) == 0) return true;
  error = std::string("cannot write in it: ") + std::strerror(errno);
  return false;
}

bool IsAbsolute(const char* variable) {
  const char* value = std::getenv(variable);
  return value && std::filesystem::path(value).is_absolute();
}

// SDL takes XDG_DATA_HOME, else HOME, as given: an empty or relative one would put the folder at
// the root of the file system or below wherever the game was started. The XDG rules count such
// an XDG_DATA_HOME as unset; without an absolute HOME either, there is no per-user folder.
bool CheckHomeVariables(std::string& error) {
  if (std::getenv("XDG_DATA_HOME") && !IsAbsolute("XDG_DATA_HOME")) ::unsetenv("XDG_DATA_HOME");
  if (std::getenv("XDG_DATA_HOME") || IsAbsolute("HOME")) return true;
  error = "neither XDG_DATA_HOME nor HOME names an absolute folder";
  return false;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  static bool reported = false;
  std::string error;
  if (Chosen() || UseDefault(error)) return *Chosen();
  if (!reported) Log::Error("Cannot use the per-user data folder: " + error);
  reported = true;
  return Unusable();
}

bool DataFolder::SetPath(const std::filesystem::path& folder, std::string& error) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) {
    error = "cannot create it: " + failure.message();
    return false;
  }
  if (!std::filesystem::is_directory(folder, failure)) {
    error = "it is not a folder";
    return false;
  }
  if (!IsWritable(folder, error)) return false;
  Chosen() = folder;
  return true;
}

bool DataFolder::SetPath(const std::filesystem::path& folder) {
  std::string ignored;
  return SetPath(folder, ignored);
}

bool DataFolder::UseDefault(std::string& error) {
  if (!CheckHomeVariables(error)) return false;
  const std::unique_ptr<char, SdlFree> path(SDL_GetPrefPath(kOrganisation, kApplication));
  if (!path) {
    error = SDL_GetError();
    return false;
  }
  std::string folder = path.get();
  // The file names are joined to the folder as text, so it must not end in a separator.
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return SetPath(folder, error);
}

}  // namespace engine
