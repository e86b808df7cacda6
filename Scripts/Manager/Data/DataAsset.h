#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/DataAssetFile.h"
#include "engine/assets/FieldVisitor.h"

// A tuning asset of the game: a JSON object of T's declared fields in assets/data/<name>.json.
template <class T>
class DataAsset {
 public:
  static constexpr std::string_view kAssetKind = "data asset";
  static constexpr std::string_view kAssetFolder = "data";
  static constexpr std::string_view kAssetExtension = ".json";

  static std::shared_ptr<T> LoadAsset(engine::AssetDatabase& assets,
                                      const std::filesystem::path& file, std::string& error) {
    auto asset = std::make_shared<T>();
    const bool read = engine::DataAssetFile::Read(
        assets, file, [&asset](engine::FieldVisitor& v) { asset->Fields(v); }, error);
    // A failed read may have filled some fields already, so the object is dropped, not handed out
    // half loaded.
    return read ? asset : nullptr;
  }

 private:
  // Only T itself derives from DataAsset<T>.
  DataAsset() = default;
  friend T;
};
