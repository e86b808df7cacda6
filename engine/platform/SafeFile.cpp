#include "engine/platform/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kMostAsideNames = 1000;
// What a write adds to the file's name for its temporary file, and mkstemp's letters after it.
constexpr const char* kTemporaryInfix = ".tmp-";
constexpr size_t kTemporaryLetters = 6;
// What the second name of a replaced file adds to its temporary file's name.
constexpr const char* kBackupSuffix = ".bak";

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Closing can report a late write error, so the writer must see it.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string Failure(std::string_view what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.filename().string() + ": " + std::strerror(errno);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

bool Exists(const std::filesystem::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

// A folder in the way is no file of ours to back up or keep aside; it stays where it is.
bool IsFolder(const std::filesystem::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool IsRegularFile(const std::filesystem::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// On disk, or false with errno saying why.
bool WriteAndFlush(Descriptor& fd, std::string_view content) {
  return WriteAll(fd.Get(), content) && ::fsync(fd.Get()) == 0 && fd.Close();
}

bool ReadAll(int fd, size_t maxBytes, std::string& content) {
  char buffer[1 << 14];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    // The file may grow after the size check.
    if (content.size() + static_cast<size_t>(got) > maxBytes) {
      errno = EFBIG;
      return false;
    }
    content.append(buffer, static_cast<size_t>(got));
  }
}

// A rename is only durable once the folder that holds the names is on disk too.
bool SyncFolder(const std::filesystem::path& folder) {
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.IsOpen() && ::fsync(fd.Get()) == 0;
}

// Opens path only when it is a regular file. The open never waits (O_NONBLOCK: a FIFO would
// block until a writer came, and a signal handler that restarts calls would never end that
// wait); fstat then looks at what was opened, so nothing can be swapped in between a check and
// the open. Regular files ignore O_NONBLOCK, but it is cleared all the same.
Descriptor OpenRegularFile(const std::filesystem::path& path, int flags, std::string& error) {
  Descriptor fd(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666));
  struct stat status {};
  if (!fd.IsOpen() || ::fstat(fd.Get(), &status) != 0) {
    error = Failure("could not open", path);
    return Descriptor(-1);
  }
  if (!S_ISREG(status.st_mode)) {
    error = path.filename().string() + " is not a regular file";
    return Descriptor(-1);
  }
  const int statusFlags = ::fcntl(fd.Get(), F_GETFL);
  if (statusFlags < 0 || ::fcntl(fd.Get(), F_SETFL, statusFlags & ~O_NONBLOCK) != 0) {
    error = Failure("could not open", path);
    return Descriptor(-1);
  }
  return fd;
}

SafeFile::HardLink& HardLinkCall() {
  static SafeFile::HardLink link = &::link;
  return link;
}

std::optional<std::filesystem::path> WriteTemporary(const std::filesystem::path& path,
                                                    std::string_view content, std::string& error) {
  std::string name = path.string() + kTemporaryInfix + "XXXXXX";
  Descriptor fd(::mkstemp(name.data()));
  if (!fd.IsOpen()) {
    error = Failure("could not create a temporary file for", path);
    return std::nullopt;
  }
  if (!WriteAndFlush(fd, content)) {
    error = Failure("could not write", name);
    ::unlink(name.c_str());
    return std::nullopt;
  }
  return name;
}

// A complete, flushed copy under a new name, for file systems without hard links.
bool CopyWhole(const std::filesystem::path& from, const std::filesystem::path& to,
               std::string& error) {
  std::string content;
  Descriptor source = OpenRegularFile(from, O_RDONLY, error);
  if (!source.IsOpen()) return false;
  if (!ReadAll(source.Get(), content.max_size(), content)) {
    error = Failure("could not read", from);
    return false;
  }
  Descriptor copy(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!copy.IsOpen()) {
    error = Failure("could not create a copy of", from);
    return false;
  }
  if (!WriteAndFlush(copy, content)) {
    error = Failure("could not write a copy of", from);
    ::unlink(to.c_str());
    return false;
  }
  return true;
}

// The old file gets a second name, built aside and renamed onto the backup, so the main file is
// never absent or partial and the backup is always some earlier complete file. Renaming the old
// file away instead would leave an instant with no main file. A hard link costs nothing; where
// the file system or sandbox refuses one, a copy does the same job.
bool RefreshBackup(const std::filesystem::path& path, const std::filesystem::path& temporary,
                   std::string& error) {
  const std::filesystem::path aside = temporary.string() + kBackupSuffix;
  if (HardLinkCall()(path.c_str(), aside.c_str()) != 0 && !CopyWhole(path, aside, error))
    return false;
  const bool moved = ::rename(aside.c_str(), SafeFile::BackupOf(path).c_str()) == 0;
  if (!moved) error = Failure("could not rename the backup of", path);
  // When the backup already was this very file (a write stopped just before its final rename),
  // rename succeeds without removing the aside name.
  ::unlink(aside.c_str());
  return moved;
}

// Losing the newest progress would be worse than keeping an older backup, so the write goes on.
// Only a regular file is worth keeping: a FIFO or device in the way is no earlier save.
void KeepBackup(const std::filesystem::path& path, const std::filesystem::path& temporary) {
  if (!IsRegularFile(path)) return;
  std::string error;
  if (!RefreshBackup(path, temporary, error))
    Log::Warning("Saving " + path.filename().string() + " without refreshing its backup: " + error);
}

// name is prefix followed by what mkstemp put in place of "XXXXXX", and optionally the suffix.
bool IsTemporaryName(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return false;
  name.remove_prefix(prefix.size());
  if (name.ends_with(kBackupSuffix)) name.remove_suffix(std::string_view(kBackupSuffix).size());
  return name.size() == kTemporaryLetters && std::all_of(name.begin(), name.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) != 0;
         });
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

// The main file is only ever replaced by rename(2) of a complete, flushed temporary file, which
// is atomic: a crash at any instant leaves either the old or the new file under the name. The
// backup is refreshed before that rename, also by rename, so it too is always complete.
bool SafeFile::Write(const std::filesystem::path& path, std::string_view content,
                     const WriteOptions& options, std::string& error) {
  if (content.size() > options.maxBytes) {
    error = "the new " + path.filename().string() + " would be " + std::to_string(content.size()) +
            " bytes, more than the " + std::to_string(options.maxBytes) +
            " it may hold; the previous one is kept";
    return false;
  }
  const std::optional<std::filesystem::path> temporary = WriteTemporary(path, content, error);
  if (!temporary) return false;
  if (options.keepBackup) KeepBackup(path, *temporary);
  if (::rename(temporary->c_str(), path.c_str()) != 0) {
    error = Failure("could not replace", path);
    ::unlink(temporary->c_str());
    return false;
  }
  if (!SyncFolder(FolderOf(path))) {
    error = Failure("could not flush the folder of", path);
    return false;
  }
  return true;
}

std::optional<std::string> SafeFile::Read(const std::filesystem::path& path, size_t maxBytes,
                                          std::string& error) {
  Descriptor fd = OpenRegularFile(path, O_RDONLY, error);
  struct stat status {};
  if (!fd.IsOpen()) return std::nullopt;
  if (::fstat(fd.Get(), &status) != 0) {
    error = Failure("could not read", path);
    return std::nullopt;
  }
  if (static_cast<unsigned long long>(status.st_size) > maxBytes) {
    error = path.filename().string() + " is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  std::string content;
  content.reserve(static_cast<size_t>(status.st_size));
  if (!ReadAll(fd.Get(), maxBytes, content)) {
    error = Failure("could not read", path);
    return std::nullopt;
  }
  return content;
}

bool SafeFile::Append(const std::filesystem::path& path, std::string_view content,
                      std::string& error) {
  Descriptor fd = OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT, error);
  if (!fd.IsOpen()) return false;
  if (!WriteAll(fd.Get(), content) || !fd.Close()) {
    error = Failure("could not write", path);
    return false;
  }
  return true;
}

bool SafeFile::IsMissing(const std::filesystem::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

// link(2) refuses an existing name, so a second call in the same second never overwrites the
// first file set aside; the bytes keep at least one name throughout. Where there are no hard
// links, a rename onto a name just seen free does the same in a folder only this game writes.
std::optional<std::filesystem::path> SafeFile::MoveAside(const std::filesystem::path& path) {
  if (!Exists(path) || IsFolder(path)) return std::nullopt;
  const std::string stem = path.string() + ".unreadable-" + UtcStamp();
  for (int attempt = 1; attempt <= kMostAsideNames; ++attempt) {
    std::filesystem::path aside = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
    if (HardLinkCall()(path.c_str(), aside.c_str()) == 0) {
      if (::unlink(path.c_str()) != 0) {
        ::unlink(aside.c_str());
        return std::nullopt;
      }
    } else if (errno == EEXIST || Exists(aside)) {
      continue;
    } else if (::rename(path.c_str(), aside.c_str()) != 0) {
      return std::nullopt;
    }
    SyncFolder(FolderOf(path));
    return aside;
  }
  return std::nullopt;
}

void SafeFile::RemoveStaleTemporaries(const std::filesystem::path& path) {
  const std::string prefix = path.filename().string() + kTemporaryInfix;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), error)) {
    const std::filesystem::path& name = entry.path();
    if (IsTemporaryName(name.filename().string(), prefix) && entry.is_regular_file(error))
      ::unlink(name.c_str());
  }
}

std::filesystem::path SafeFile::BackupOf(const std::filesystem::path& path) {
  return path.string() + kBackupSuffix;
}

void SafeFile::SetHardLinkForTests(HardLink link) {
  HardLinkCall() = link ? link : &::link;
}

}  // namespace engine
