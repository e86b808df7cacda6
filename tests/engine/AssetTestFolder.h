#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A throw-away asset root for one test, removed with everything in it afterwards.
class AssetTestFolder {
 public:
  AssetTestFolder() {
    static int created = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("saltmere-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++created));
    // A run that died leaves its folder, and a later process may get the same id.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~AssetTestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  AssetTestFolder(const AssetTestFolder&) = delete;
  AssetTestFolder& operator=(const AssetTestFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }

  // Writes a file below the root (or anywhere, given an absolute path), creating its folders.
  void Write(const std::filesystem::path& relative, std::string_view text) const {
    const std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  std::filesystem::path root_;
};
