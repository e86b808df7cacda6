/*
 * Turns template text into a shared JSON document. Loading reads the whole file in binary mode and
 * passes it to the same parsing step as in-memory text.
 */
#include "engine/assets/Template.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"

namespace engine {

Template::Template(std::unique_ptr<const nlohmann::json> document)
    : document_(std::move(document)) {}

// Defined here because the header only forward-declares the JSON type, which unique_ptr needs
// complete to delete.
Template::~Template() = default;

std::shared_ptr<Template> Template::LoadAsset(AssetDatabase&, const std::filesystem::path& file,
                                              std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return nullptr;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return Parse(text, error);
}

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string& error) {
  auto document = std::make_unique<nlohmann::json>();
  if (!JsonText::Parse(text, *document, error)) return nullptr;
  return std::make_shared<Template>(std::move(document));
}

}  // namespace engine
