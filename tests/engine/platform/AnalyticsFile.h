#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Analytics.h"

// What the desktop analytics service left in a data folder.
struct AnalyticsFile {
  static std::filesystem::path In(const std::filesystem::path& folder) {
    return folder / engine::Analytics::kFileName;
  }
  static std::vector<std::string> Lines(const std::filesystem::path& folder) {
    std::ifstream in(In(folder));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The event names, each line parsed as JSON (a line that is not JSON throws).
  static std::vector<std::string> EventNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const std::string& line : Lines(folder))
      names.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
    return names;
  }
};
