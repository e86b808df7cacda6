#include "engine/assets/AssetDatabase.h"

#include <cstdlib>

namespace engine {

namespace {

std::filesystem::path DefaultRoot() {
  if (const char* fromEnvironment = std::getenv("SALTMERE_ASSETS")) return fromEnvironment;
  return "assets";
}

}  // namespace

AssetDatabase::AssetDatabase() : AssetDatabase(DefaultRoot()) {}

AssetDatabase::AssetDatabase(std::filesystem::path root) : root_(std::move(root)) {}

void AssetDatabase::SetRoot(std::filesystem::path root) {
  root_ = std::move(root);
  cache_.clear();
}

std::optional<std::filesystem::path> AssetDatabase::Find(std::string_view folder,
                                                         std::string_view name,
                                                         std::string_view extension) const {
  std::filesystem::path file = root_ / folder / (std::string(name) + std::string(extension));
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return file;
}

}  // namespace engine
