#include "engine/assets/AssetDatabase.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

// Empty where the platform cannot tell; Android reads assets from the package instead.
std::filesystem::path ExecutableDirectory() {
#if defined(__linux__)
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return exe.parent_path();
#endif
  return {};
}

std::filesystem::path DefaultRoot() {
  if (const char* fromEnvironment = std::getenv("SALTMERE_ASSETS");
      fromEnvironment && *fromEnvironment)
    return fromEnvironment;
  if (const std::filesystem::path exeDir = ExecutableDirectory(); !exeDir.empty()) {
    std::error_code error;
    if (std::filesystem::is_directory(exeDir / "assets", error)) return exeDir / "assets";
  }
  return SALTMERE_ASSETS_DIR;
}

std::vector<std::filesystem::path> DefaultExtraRoots() {
  std::vector<std::filesystem::path> roots;
  if (const std::filesystem::path exeDir = ExecutableDirectory(); !exeDir.empty()) {
    std::error_code error;
    if (std::filesystem::is_directory(exeDir / "assets-extra", error))
      roots.push_back(exeDir / "assets-extra");
  }
  roots.emplace_back(SALTMERE_EXTRA_ASSETS_DIR);
  return roots;
}

bool IsValidSegment(std::string_view segment) {
  return !segment.empty() && segment != "." && segment != "..";
}

}  // namespace

AssetDatabase::AssetDatabase() : root_(DefaultRoot()), extraRoots_(DefaultExtraRoots()) {}

AssetDatabase::AssetDatabase(std::filesystem::path root)
    : root_(std::move(root)), extraRoots_(DefaultExtraRoots()) {}

void AssetDatabase::SetRoot(std::filesystem::path root) {
  root_ = std::move(root);
  cache_.clear();
}

bool AssetDatabase::IsValidName(std::string_view name) {
  if (name.empty() || name.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos)
    return false;
  for (size_t start = 0;;) {
    const size_t slash = name.find('/', start);
    if (!IsValidSegment(name.substr(start, slash - start))) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

std::optional<std::filesystem::path> AssetDatabase::Find(std::string_view folder,
                                                         std::string_view name,
                                                         std::string_view extension) const {
  if (!IsValidName(name)) return std::nullopt;
  const auto inRoot = [&](const std::filesystem::path& root) {
    std::filesystem::path file = root / folder / name;
    file += extension;
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) ? std::optional(file) : std::nullopt;
  };
  if (auto file = inRoot(root_)) return file;
  for (const std::filesystem::path& root : extraRoots_)
    if (auto file = inRoot(root)) return file;
  return std::nullopt;
}

void AssetDatabase::BeginCollectingErrors() {
  ++collecting_;
  collectedError_.clear();
}

void AssetDatabase::EndCollectingErrors() {
  if (collecting_ > 0) --collecting_;
}

void AssetDatabase::ReportLoadFailure(const std::filesystem::path& file, const std::string& error) {
  const std::string reason = error.empty() ? "cannot be read" : error;
  if (collecting_ > 0)
    collectedError_ = reason;
  else
    Log::Error(file.string() + ": " + reason);
}

}  // namespace engine
