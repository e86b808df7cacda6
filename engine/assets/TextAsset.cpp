/*
 * Reads a whole file into one string in binary mode, so line endings stay as stored; an unopened
 * file gives null and an error text.
 */
#include "engine/assets/TextAsset.h"

#include <fstream>
#include <iterator>

namespace engine {

std::shared_ptr<TextAsset> TextAsset::LoadAsset(AssetDatabase&, const std::filesystem::path& file,
                                                std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return nullptr;
  }
  return std::make_shared<TextAsset>(
      std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

}  // namespace engine
