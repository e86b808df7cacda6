#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "support/TempFolder.h"

// A throw-away asset root for one test, removed with everything in it afterwards.
class AssetTestFolder {
 public:
  const std::filesystem::path& Root() const { return root_.Path(); }

  // Writes a file below the root (or anywhere, given an absolute path), creating its folders.
  void Write(const std::filesystem::path& relative, std::string_view text) const {
    const std::filesystem::path file = Root() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  TempFolder root_{"saltmere-assets"};
};
