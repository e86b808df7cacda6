#include "engine/assets/DataAssetFile.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonFieldReader.h"

namespace engine {

bool DataAssetFile::Read(AssetDatabase& assets, const std::filesystem::path& file,
                         const std::function<void(FieldVisitor&)>& visitFields,
                         std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return false;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    error = std::string("malformed JSON: ") + e.what();
    return false;
  }
  JsonFieldReader reader(assets);
  if (reader.Read(visitFields, document, file.stem().string())) return true;
  error = reader.FailedField() + ": " + reader.FailureMessage();
  return false;
}

}  // namespace engine
