/*
 * Decides whether a requested output file may be written: it looks at what the name already points
 * to, then compares it with the six files the game keeps for itself. Two paths match by file
 * identity or, where that fails, by equal name in the same folder, so a save not written yet is
 * protected too. An empty answer means no objection.
 */
#include "app/OutputTarget.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "Scripts/Manager/DataManager.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/SafeFile.h"

namespace output_target {

namespace {

std::array<std::filesystem::path, 6> OwnFiles() {
  const std::filesystem::path folder = engine::DataFolder::Path();
  const std::filesystem::path progress = DataManager::PlayerPrefsPath();
  const std::filesystem::path settings = DataManager::GameSettingsPath();
  return {progress,
          engine::SafeFile::BackupOf(progress),
          settings,
          engine::SafeFile::BackupOf(settings),
          folder / engine::Notifications::kFileName,
          folder / engine::Analytics::kFileName};
}

// The error_code form returns instead of throwing; a path that cannot be looked up counts as no
// match.
bool Equivalent(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

// The same file, or (when one of them does not exist yet) the same name in the same folder.
bool IsOwnFile(const std::filesystem::path& file, const std::filesystem::path& own) {
  if (Equivalent(file, own)) return true;
  // A bare name such as "shot.png" has an empty parent path, which names no folder, so "." stands
  // in for the current one.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  return file.filename() == own.filename() && Equivalent(folder, own.parent_path());
}

}  // namespace

std::string Refusal(const std::string& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  // A name nothing has yet passes here, but still goes through the comparison below.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return "it exists and is not a regular file";
  for (const std::filesystem::path& own : OwnFiles())
    if (IsOwnFile(file, own)) return "it is the game's own " + own.filename().string();
  return {};
}

}  // namespace output_target
