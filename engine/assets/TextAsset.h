#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AssetDatabase;

// A whole text file loaded by name from assets/text/. The game's text assets hold JSON.
class TextAsset {
 public:
  static constexpr std::string_view kAssetKind = "text asset";
  static constexpr std::string_view kAssetFolder = "text";
  static constexpr std::string_view kAssetExtension = ".json";

  explicit TextAsset(std::string text) : text_(std::move(text)) {}

  static std::shared_ptr<TextAsset> LoadAsset(AssetDatabase& assets,
                                              const std::filesystem::path& file,
                                              std::string& error);

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace engine
