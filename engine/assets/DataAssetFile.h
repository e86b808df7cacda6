#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class AssetDatabase;
class FieldVisitor;

// Reads a data asset: a JSON object of the record's declared fields, strictly (an unknown field
// is an error) and with asset names loaded through the database.
class DataAssetFile {
 public:
  static bool Read(AssetDatabase& assets, const std::filesystem::path& file,
                   const std::function<void(FieldVisitor&)>& visitFields, std::string& error);
  // The same for the file's text; `name` (the file's stem) starts the field paths in errors.
  static bool Parse(AssetDatabase& assets, std::string_view text, std::string_view name,
                    const std::function<void(FieldVisitor&)>& visitFields, std::string& error);
};

}  // namespace engine
