#include "engine/assets/AssetDatabase.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

// The two folders the game's read-only files come from: the main root and the extra root with
// what the repository does not carry.
struct FileLayout {
  std::filesystem::path root;
  std::filesystem::path extraRoot;
};

// SDL's base path (the executable's folder); empty where the platform cannot tell.
std::filesystem::path ExecutableFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path folder(base);
  SDL_free(base);
  return folder;
}

// An installed game's files sit at a fixed place relative to its executable; anywhere else (the
// build tree) the folders compiled in are used. Never a mix: an installed game must not lean on
// a build tree that happens to still be there.
FileLayout DefaultLayout() {
  if (const std::filesystem::path exeFolder = ExecutableFolder(); !exeFolder.empty()) {
    const std::filesystem::path installed =
        (exeFolder / SALTMERE_INSTALLED_FILES_FROM_EXECUTABLE).lexically_normal();
    std::error_code error;
    if (std::filesystem::is_directory(installed / "assets", error))
      return {installed / "assets", installed / "assets-extra"};
  }
  return {SALTMERE_ASSETS_DIR, SALTMERE_EXTRA_ASSETS_DIR};
}

std::filesystem::path RootOf(const FileLayout& layout) {
  if (const char* fromEnvironment = std::getenv("SALTMERE_ASSETS");
      fromEnvironment && *fromEnvironment)
    return fromEnvironment;
  return layout.root;
}

bool IsValidSegment(std::string_view segment) {
  return !segment.empty() && segment != "." && segment != "..";
}

}  // namespace

AssetDatabase::AssetDatabase() {
  FileLayout layout = DefaultLayout();
  root_ = RootOf(layout);
  extraRoots_.push_back(std::move(layout.extraRoot));
}

AssetDatabase::AssetDatabase(std::filesystem::path root)
    : root_(std::move(root)), extraRoots_{DefaultLayout().extraRoot} {}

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
    ReportBrokenAsset(file.string() + ": " + reason);
}

void AssetDatabase::ReportBrokenAsset(const std::string& line) {
  if (!brokenAssetHandler_) {
    Log::Error(line);
    return;
  }
  if (brokenAssetReported_) return;
  brokenAssetReported_ = true;
  Log::Error(line);
  brokenAssetHandler_(line);
}

}  // namespace engine
