#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Log.h"

namespace engine {

// Everything the game loads by name comes from one folder tree (assets/ in the build). An asset
// type T declares where its files live and how to read one:
//
//   static constexpr std::string_view kAssetKind = "sprite";       // for error lines
//   static constexpr std::string_view kAssetFolder = "sprites";    // below the root
//   static constexpr std::string_view kAssetExtension = ".png";
//   static std::shared_ptr<T> LoadAsset(AssetDatabase&, const std::filesystem::path& file,
//                                       std::string& error);
//
// Assets the repository does not carry (the font, copied from the system at configure time)
// live in an extra root searched after the main one: `assets-extra` beside `assets` in an
// installed game, the build's own `assets-extra` folder otherwise.
//
// A type with assets that need no file (the primitive meshes) also declares
//
//   static std::shared_ptr<const T> LoadBuiltInAsset(std::string_view name);  // null: none
//
// which is asked first, so a built-in name always means the built-in asset.
// Loaded assets are cached by type and name and shared read-only. Names are case-sensitive and
// may use '/' for subfolders of the kind's folder.
class AssetDatabase : public EngineService {
  template <class T>
  static constexpr bool HasBuiltIns = requires(std::string_view name) {
    {T::LoadBuiltInAsset(name)};
  };

 public:
  // The root from SALTMERE_ASSETS (environment), else the installed game's assets when the
  // executable is in an installed tree (found from SDL's base path), else the source tree's.
  AssetDatabase();
  explicit AssetDatabase(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }
  const std::vector<std::filesystem::path>& ExtraRoots() const { return extraRoots_; }
  // Also forgets every loaded asset: names may mean other files now.
  void SetRoot(std::filesystem::path root);

  // Names come from data files: anything that could leave the root (absolute paths, "..",
  // backslashes, drive letters) or is empty is refused.
  static bool IsValidName(std::string_view name);
  // The file of asset `name` in folder with extension, when the name is valid and the file exists.
  std::optional<std::filesystem::path> Find(std::string_view folder, std::string_view name,
                                            std::string_view extension) const;

  // Load failures are logged; between these calls they are kept instead, so that a caller can
  // report them in its own words.
  void BeginCollectingErrors();
  void EndCollectingErrors();
  // The last failure collected; empty when the asset simply does not exist.
  const std::string& CollectedError() const { return collectedError_; }

  // A shipped asset that exists but cannot be loaded is broken game data, like a broken base
  // data asset: the executable installs a handler that stops the game. With a handler the
  // first such line is logged and handed to it, and later ones (the run is ending) are not
  // logged; without one (tests, tools) every line is logged and the caller goes on.
  using BrokenAssetHandler = std::function<void(const std::string& line)>;
  void SetBrokenAssetHandler(BrokenAssetHandler handler) {
    brokenAssetHandler_ = std::move(handler);
  }
  void ReportBrokenAsset(const std::string& line);

  template <class T>
  std::shared_ptr<const T> Load(const std::string& name);
  template <class T>
  bool Exists(std::string_view name) const {
    if constexpr (HasBuiltIns<T>)
      if (T::LoadBuiltInAsset(name)) return true;
    return Find(T::kAssetFolder, name, T::kAssetExtension).has_value();
  }

 private:
  using Key = std::pair<std::type_index, std::string>;

  void ReportLoadFailure(const std::filesystem::path& file, const std::string& error);

  std::filesystem::path root_;
  std::vector<std::filesystem::path> extraRoots_;
  std::map<Key, std::shared_ptr<const void>> cache_;
  int collecting_ = 0;
  std::string collectedError_;
  BrokenAssetHandler brokenAssetHandler_;
  bool brokenAssetReported_ = false;
};

template <class T>
std::shared_ptr<const T> AssetDatabase::Load(const std::string& name) {
  const Key key{typeid(T), name};
  if (auto it = cache_.find(key); it != cache_.end())
    return std::static_pointer_cast<const T>(it->second);
  if constexpr (HasBuiltIns<T>) {
    if (std::shared_ptr<const T> builtIn = T::LoadBuiltInAsset(name)) {
      cache_.emplace(key, builtIn);
      return builtIn;
    }
  }
  const auto file = Find(T::kAssetFolder, name, T::kAssetExtension);
  if (!file) return nullptr;
  std::string error;
  std::shared_ptr<const T> asset = T::LoadAsset(*this, *file, error);
  if (!asset) {
    ReportLoadFailure(*file, error);
    return nullptr;
  }
  cache_.emplace(key, asset);
  return asset;
}

}  // namespace engine
