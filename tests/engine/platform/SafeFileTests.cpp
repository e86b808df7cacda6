/*
 * Checks file writes that must survive failures and a killed process. Write replaces a file as a
 * whole and on request keeps the previous one as a backup; MoveAside, Append, Read and the removal
 * of stale temporaries work around the same file name. Each test uses its own folder and often
 * compares the full set of names in it, so a leftover temporary file fails the test. A replaceable
 * link function lets the tests run as if the file system had no hard links, and one test kills a
 * writing child process at random moments.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "engine/AssetTestFolder.h"
#include "engine/platform/SafeFile.h"
#include "support/LogCapture.h"

namespace {

using engine::SafeFile;

// 1 MiB, more than any content written here, so the size limit plays no part where this is passed.
constexpr size_t kAnySize = 1 << 20;
const SafeFile::WriteOptions kWithBackup{.keepBackup = true};
const SafeFile::WriteOptions kWithoutBackup{};

// Drops the error text: a file that cannot be read gives no value, which already fails a
// comparison with the expected content.
std::optional<std::string> ReadBack(const std::filesystem::path& path) {
  std::string error;
  return SafeFile::Read(path, kAnySize, error);
}

// Lists one level only, and a subfolder counts as one name. A set makes the order in which the
// folder is read irrelevant.
std::set<std::string> Names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// link(2) as it answers on a file system or in a sandbox without hard links.
int RefuseHardLinks(const char*, const char*) {
  errno = EPERM;
  return -1;
}

// Hard links are refused for the lifetime of the object.
class WithoutHardLinks {
 public:
  WithoutHardLinks() { SafeFile::SetHardLinkForTests(RefuseHardLinks); }
  ~WithoutHardLinks() { SafeFile::SetHardLinkForTests(nullptr); }
  // The link function is shared by the whole process. A copy's destructor would reset it while the
  // first object still relies on the refusal.
  WithoutHardLinks(const WithoutHardLinks&) = delete;
  WithoutHardLinks& operator=(const WithoutHardLinks&) = delete;
};

TEST(SafeFile, ReplacesTheFileAndKeepsTheOneItReplacedWhenAsked) {
  AssetTestFolder folder;
  const std::filesystem::path file = folder.Root() / "pp.dat";
  std::string error;

  ASSERT_TRUE(SafeFile::Write(file, "first", kWithBackup, error)) << error;
  // The first write replaces nothing, so no backup appears.
  EXPECT_EQ(Names(folder.Root()), (std::set<std::string>{"pp.dat"}));
  ASSERT_TRUE(SafeFile::Write(file, "second", kWithBackup, error)) << error;
  EXPECT_EQ(ReadBack(file), "second");
  EXPECT_EQ(ReadBack(SafeFile::BackupOf(file)), "first");
  ASSERT_TRUE(SafeFile::Write(file, "third", kWithoutBackup, error)) << error;
  EXPECT_EQ(ReadBack(file), "third");
  // A write without backup leaves the old backup alone. It still holds "first", and "second" is
  // now kept nowhere.
  EXPECT_EQ(ReadBack(SafeFile::BackupOf(file)), "first");
  ASSERT_TRUE(SafeFile::Write(file, "", kWithBackup, error)) << error;
  // An empty file is valid content and reads back as an empty string, not as a missing value.
  EXPECT_EQ(ReadBack(file), "");
  EXPECT_EQ(ReadBack(SafeFile::BackupOf(file)), "third");
  // No temporary or aside names are left behind.
  EXPECT_EQ(Names(folder.Root()), (std::set<std::string>{"pp.dat", "pp.dat.bak"}));
}

TEST(SafeFile, AFailedWriteLeavesNoTraceAndSaysWhy) {
  AssetTestFolder folder;
  std::string error;
  // Write does not create the missing parent folder; it fails and names the file in the error.
  EXPECT_FALSE(SafeFile::Write(folder.Root() / "missing" / "pp.dat", "x", kWithBackup, error));
  EXPECT_NE(error.find("pp.dat"), std::string::npos);

  // A folder in the way cannot be replaced by a file.
  const std::filesystem::path inTheWay = folder.Root() / "pp.dat";
  std::filesystem::create_directory(inTheWay);
  // A file inside keeps the folder from being empty and shows afterwards that its content was not
  // touched.
  folder.Write("pp.dat/inside", "kept");
  error.clear();
  EXPECT_FALSE(SafeFile::Write(inTheWay, "x", kWithoutBackup, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadBack(inTheWay / "inside"), "kept");
  EXPECT_EQ(Names(folder.Root()), (std::set<std::string>{"pp.dat"}));
}

TEST(SafeFile, RefusesToWriteMoreThanItsReaderTakes) {
  AssetTestFolder folder;
  const std::filesystem::path file = folder.Root() / "pp.dat";
  const SafeFile::WriteOptions limited{.keepBackup = true, .maxBytes = 4};
  std::string error;
  ASSERT_TRUE(SafeFile::Write(file, "old", limited, error)) << error;
  // Exactly 4 bytes still fit the limit of 4; the 5 bytes below do not.
  ASSERT_TRUE(SafeFile::Write(file, "1234", limited, error)) << error;

  EXPECT_FALSE(SafeFile::Write(file, "12345", limited, error));
  EXPECT_NE(error.find("5 bytes"), std::string::npos) << error;
  EXPECT_EQ(ReadBack(file), "1234");
  // The refusal must come before the backup is refreshed, or "1234" would have replaced "old"
  // here.
  EXPECT_EQ(ReadBack(SafeFile::BackupOf(file)), "old");
  EXPECT_EQ(Names(folder.Root()), (std::set<std::string>{"pp.dat", "pp.dat.bak"}));
}

TEST(SafeFile, WithoutHardLinksTheBackupIsACopyAndUnreadableFilesStillMoveAside) {
  const WithoutHardLinks noLinks;
  AssetTestFolder folder;
  LogCapture log;
  const std::filesystem::path file = folder.Root() / "pp.dat";
  std::string error;
  // Three writes are needed: the first has nothing to back up, the second makes the copy, and the
  // third has to replace a copy that already exists.
  for (const char* content : {"first", "second", "third"})
    ASSERT_TRUE(SafeFile::Write(file, content, kWithBackup, error)) << error;
  EXPECT_EQ(ReadBack(file), "third");
  EXPECT_EQ(ReadBack(SafeFile::BackupOf(file)), "second");
  // Falling back to a copy is normal operation and logs no warning.
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(Names(folder.Root()), (std::set<std::string>{"pp.dat", "pp.dat.bak"}));

  // Moving aside frees the name, so the next line creates a new file. The second move follows at
  // once and must still find a name of its own.
  const std::optional<std::filesystem::path> first = SafeFile::MoveAside(file);
  folder.Write("pp.dat", "damaged");
  const std::optional<std::filesystem::path> second = SafeFile::MoveAside(file);
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(ReadBack(*first), "third");
  EXPECT_EQ(ReadBack(*second), "damaged");
}

TEST(SafeFile, ABackupThatCannotBeRefreshedNeverStopsTheWrite) {
  for (const bool hardLinks : {true, false}) {
    SCOPED_TRACE(hardLinks ? "with hard links" : "without hard links");
    // The optional ends with each round and lifts the refusal with it, so the setting cannot leak
    // into another round or test.
    std::optional<WithoutHardLinks> noLinks;
    if (!hardLinks) noLinks.emplace();
    AssetTestFolder folder;
    LogCapture log;
    const std::filesystem::path file = folder.Root() / "pp.dat";
    folder.Write("pp.dat", "old");
    // A folder in the way cannot become the backup.
    folder.Write("pp.dat.bak/inside", "kept");

    std::string error;
    EXPECT_TRUE(SafeFile::Write(file, "new", kWithBackup, error)) << error;
    EXPECT_EQ(ReadBack(file), "new");
    EXPECT_EQ(ReadBack(folder.Root() / "pp.dat.bak" / "inside"), "kept");
    // The write succeeds although the backup cannot be refreshed; a single warning is the sign of
    // it.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, engine::LogLevel::Warning);
    EXPECT_TRUE(log.Contains("pp.dat without refreshing its backup")) << log.lines[0].text;
    EXPECT_EQ(Names(folder.Root()), (std::set<std::string>{"pp.dat", "pp.dat.bak"}));
  }
}

TEST(SafeFile, RemovesOnlyWhatInterruptedWritesOfItsFileLeft) {
  AssetTestFolder folder;
  // These must all stay. A temporary name ends in exactly six letters or digits, with .bak allowed
  // after them; the near misses here have five or eight, an underscore, another ending or another
  // file's name in front.
  const std::set<std::string> others = {"pp.dat",
                                        "pp.dat.bak",
                                        "pp.dat.unreadable-20250101T000000Z",
                                        "pp.dat.tmp-a1B2c",
                                        "pp.dat.tmp-a1B2c3d4",
                                        "pp.dat.tmp-a1_2c3",
                                        "pp.dat.tmp-a1B2c3.old",
                                        "gs.dat.tmp-a1B2c3",
                                        "xpp.dat.tmp-a1B2c3",
                                        "notes.txt"};
  for (const std::string& name : others) folder.Write(name, "x");
  for (const char* name : {"pp.dat.tmp-a1B2c3", "pp.dat.tmp-Zz9900.bak"}) folder.Write(name, "x");
  // A folder is nothing a write leaves.
  folder.Write("pp.dat.tmp-d1r2c3/inside", "x");

  SafeFile::RemoveStaleTemporaries(folder.Root() / "pp.dat");
  std::set<std::string> left = others;
  left.insert("pp.dat.tmp-d1r2c3");
  EXPECT_EQ(Names(folder.Root()), left);
}

// A writer killed at any instant must leave a complete file under the name, else under the backup.
TEST(SafeFile, AWriterKilledAtAnyInstantLeavesACompleteFile) {
  AssetTestFolder folder;
  const std::filesystem::path file = folder.Root() / "pp.dat";
  // Large enough that a torn write would show.
  const std::string contents[2] = {std::string(200000, 'a') + "end-a",
                                   std::string(150000, 'b') + "end-b"};
  std::string error;
  ASSERT_TRUE(SafeFile::Write(file, contents[0], kWithBackup, error)) << error;

  // The seed differs from run to run and is printed with a failure, so the same delays can be
  // tried again.
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE(seed);
  std::mt19937 random(seed);
  // Delays from 0 to 20 ms let the kill land at different points of the endless series of writes.
  std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
  for (int round = 0; round < 50; ++round) {
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      std::string childError;
      // The child never leaves this loop, so it cannot run on into the rest of the test; the
      // signal ends it. Two contents in turn make each write a real change.
      for (unsigned i = 0;; ++i) SafeFile::Write(file, contents[i % 2], kWithBackup, childError);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(writer, SIGKILL);
    // Waiting for the child ensures that it has stopped writing before the files are read, and
    // leaves no zombie behind.
    int status = 0;
    ::waitpid(writer, &status, 0);

    const std::optional<std::string> main = ReadBack(file);
    const std::optional<std::string> backup = ReadBack(SafeFile::BackupOf(file));
    const auto complete = [&](const std::optional<std::string>& text) {
      return text == contents[0] || text == contents[1];
    };
    // The main file may be missing, but only if the backup is complete. A main file that exists
    // and is torn fails even beside a good backup.
    ASSERT_TRUE(complete(main) || (!main && complete(backup))) << "round " << round;
    // A missing backup is allowed as long as the main file is complete, but one that exists must
    // never be torn.
    if (backup) {
      ASSERT_TRUE(complete(backup)) << "round " << round;
    }
  }
}

TEST(SafeFile, ReadRefusesMissingOversizedAndOddFiles) {
  AssetTestFolder folder;
  folder.Write("pp.dat", "0123456789");
  // Opening a FIFO to read would wait for a writer for ever.
  ASSERT_EQ(::mkfifo((folder.Root() / "fifo").c_str(), 0600), 0);
  std::string error;
  // The limit includes its own value: 10 bytes pass with a limit of 10 and fail below with 9.
  EXPECT_EQ(SafeFile::Read(folder.Root() / "pp.dat", 10, error), "0123456789");

  struct Case {
    const char* name;
    std::filesystem::path path;
    size_t maxBytes;
  };
  for (const Case& c : {Case{"one byte too many", folder.Root() / "pp.dat", 9},
                        Case{"missing", folder.Root() / "gone.dat", kAnySize},
                        Case{"a folder", folder.Root(), kAnySize},
                        Case{"a FIFO", folder.Root() / "fifo", kAnySize}}) {
    SCOPED_TRACE(c.name);
    error.clear();
    EXPECT_EQ(SafeFile::Read(c.path, c.maxBytes, error), std::nullopt);
    EXPECT_FALSE(error.empty());
    // Only an absent name counts as missing. A file that is too large, a folder or a FIFO is there
    // but refused, and callers can tell the two apart.
    EXPECT_EQ(SafeFile::IsMissing(c.path), std::string(c.name) == "missing");
  }
}

TEST(SafeFile, AppendAddsToARegularFileAndRefusesAnythingElse) {
  AssetTestFolder folder;
  const std::filesystem::path file = folder.Root() / "events.jsonl";
  std::string error;
  // The first append creates the file, the second adds to its end.
  ASSERT_TRUE(SafeFile::Append(file, "one\n", error)) << error;
  ASSERT_TRUE(SafeFile::Append(file, "two\n", error)) << error;
  EXPECT_EQ(ReadBack(file), "one\ntwo\n");

  // Opening a FIFO for writing can wait for a reader just as reading can wait for a writer, so the
  // refusal must come without blocking.
  ASSERT_EQ(::mkfifo((folder.Root() / "fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(folder.Root() / "folder");
  for (const char* name : {"fifo", "folder"}) {
    SCOPED_TRACE(name);
    error.clear();
    EXPECT_FALSE(SafeFile::Append(folder.Root() / name, "x", error));
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
}

TEST(SafeFile, MoveAsideKeepsTheBytesUnderANameNothingReuses) {
  AssetTestFolder folder;
  const std::filesystem::path file = folder.Root() / "pp.dat";
  // With no file to move there is no new name to return.
  EXPECT_EQ(SafeFile::MoveAside(file), std::nullopt);

  folder.Write("pp.dat", "damaged one");
  const std::optional<std::filesystem::path> first = SafeFile::MoveAside(file);
  folder.Write("pp.dat", "damaged two");
  const std::optional<std::filesystem::path> second = SafeFile::MoveAside(file);
  ASSERT_TRUE(first && second);
  // Both moves can fall within the same second, so a time in the name would not be enough to keep
  // the two apart.
  EXPECT_NE(*first, *second);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(ReadBack(*first), "damaged one");
  EXPECT_EQ(ReadBack(*second), "damaged two");
  EXPECT_TRUE(first->filename().string().starts_with("pp.dat.unreadable-2"));
  EXPECT_EQ(first->parent_path(), folder.Root());
}

}  // namespace
