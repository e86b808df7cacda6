/*
 * Turns a JSON file or text into field values: Read loads the whole file and hands it to Parse,
 * which runs the caller's field visits through a JsonFieldReader. Both return false with a reason
 * in error.
 */
#include "engine/assets/DataAssetFile.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/JsonText.h"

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
  // The stem leads the error paths: a fault in lamp.json reads as lamp.field.
  return Parse(assets, text, file.stem().string(), visitFields, error);
}

bool DataAssetFile::Parse(AssetDatabase& assets, std::string_view text, std::string_view name,
                          const std::function<void(FieldVisitor&)>& visitFields,
                          std::string& error) {
  nlohmann::json document;
  if (!JsonText::Parse(text, document, error)) return false;
  JsonFieldReader reader(assets);
  if (reader.Read(visitFields, document, name)) return true;
  // Fields read before the failure keep their new values.
  error = reader.FailedField() + ": " + reader.FailureMessage();
  return false;
}

}  // namespace engine
