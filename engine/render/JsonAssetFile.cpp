/*
 * Turns a file into a JSON document in three steps, size, open and parse, where a failure at one
 * step skips the rest.
 */
#include "engine/render/JsonAssetFile.h"

#include <fstream>
#include <iterator>

#include "engine/assets/JsonText.h"

namespace engine {

std::optional<nlohmann::json> JsonAssetFile::Read(const std::filesystem::path& file,
                                                  std::string& error) {
  // With an error_code, file_size reports a missing file here instead of throwing.
  std::error_code sizeError;
  const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
  if (sizeError) {
    error = "cannot be read";
    return std::nullopt;
  }
  // Checked before reading, so an oversized file is never loaded; exactly 1048576 bytes still
  // passes.
  if (size > kMaxBytes) {
    error = "larger than 1 MiB, too big for this kind of asset";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  nlohmann::json document;
  if (!JsonText::Parse(text, document, error)) return std::nullopt;
  return document;
}

}  // namespace engine
