#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class AssetDatabase;

// A template file, parsed once and shared: the JSON tree of objects that Templates instantiates.
// The format is described in docs/content.md.
class Template {
 public:
  static constexpr std::string_view kAssetKind = "template";
  static constexpr std::string_view kAssetFolder = "templates";
  static constexpr std::string_view kAssetExtension = ".json";

  explicit Template(std::unique_ptr<const nlohmann::json> document);
  ~Template();
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  static std::shared_ptr<Template> LoadAsset(AssetDatabase& assets,
                                             const std::filesystem::path& file, std::string& error);
  // Null, with the reason in error, when the text is not JSON (JsonText::Parse).
  static std::shared_ptr<Template> Parse(std::string_view text, std::string& error);

  const nlohmann::json& Document() const { return *document_; }

 private:
  std::unique_ptr<const nlohmann::json> document_;
};

}  // namespace engine
