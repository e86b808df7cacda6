#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and writes that never leave a half-written file behind.
class SafeFile {
 public:
  struct WriteOptions {
    // The file it replaces stays as BackupOf(path).
    bool keepBackup = false;
    // A content longer than this is refused before anything is touched; a writer passes the
    // limit its reader enforces, so nothing is written that could not be read back.
    size_t maxBytes = std::numeric_limits<size_t>::max();
  };
  // The hard-link call (link(2)'s shape), so tests can play a file system that has none.
  using HardLink = int (*)(const char* existing, const char* newName);

  // Writes content to a temporary file in the same folder, flushes it to disk, renames it over
  // path and flushes the folder. False (with error) when any step fails; the old file is then
  // untouched, unless only the final folder flush failed (the new content is in place but may
  // not survive a power cut). A backup that cannot be refreshed never stops the write: it is a
  // warning line, and the earlier backup stays.
  static bool Write(const std::filesystem::path& path, std::string_view content,
                    const WriteOptions& options, std::string& error);
  // The whole content, or nothing (with error) when the file is missing, unreadable, not a
  // regular file or larger than maxBytes. Anything but a regular file (a FIFO, a device, a
  // folder) is refused without waiting on it.
  static std::optional<std::string> Read(const std::filesystem::path& path, size_t maxBytes,
                                         std::string& error);
  // Adds content at the end of path, creating it when missing; false (with error) when path is
  // not a regular file (refused without waiting on it) or the write fails.
  static bool Append(const std::filesystem::path& path, std::string_view content,
                     std::string& error);
  // True when nothing at all has that name (a first start), as opposed to a file that cannot
  // be read.
  static bool IsMissing(const std::filesystem::path& path);
  // Renames path to path + ".unreadable-<UTC time>" (with "-2", "-3"... when that exists) so
  // nothing replaces it; the new path, or nothing when there was no file or it could not be moved.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
  // Removes what interrupted writes of path left beside it (its temporary files and their
  // backup names), and nothing else; call it before this process first writes path.
  static void RemoveStaleTemporaries(const std::filesystem::path& path);
  // path + ".bak".
  static std::filesystem::path BackupOf(const std::filesystem::path& path);

  // Replaces the hard-link call; nullptr restores link(2).
  static void SetHardLinkForTests(HardLink link);
};

}  // namespace engine
