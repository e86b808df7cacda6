/*
 * Checks how the data folder is chosen and created. The default comes from XDG_DATA_HOME or,
 * failing that, HOME, and a folder that cannot be used is refused with a reason while the current
 * one stays in place. The tests work in a temporary folder and change the environment through a
 * scoped helper that puts the old values back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/AssetTestFolder.h"
#include "engine/platform/DataFolder.h"

namespace {

using engine::DataFolder;

// Sets (or, given nothing, removes) an environment variable until the end of the scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    // Copied into a string before Set runs, because changing the environment may invalidate the
    // pointer getenv returned. A variable that was not set leaves old_ empty, so the destructor
    // removes it again.
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedVariable() { Set(old_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const std::optional<std::string>& value) const {
    if (value)
      ::setenv(name_, value->c_str(), 1);
    else
      ::unsetenv(name_);
  }

  // Only the pointer is kept, so the name must outlive this object. The tests pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, TheDefaultIsTheGamesPreferencePathMadeWhenMissing) {
  AssetTestFolder folder;
  const std::filesystem::path home = folder.Root() / "home";
  const std::filesystem::path underHome = home / ".local" / "share" / "saltmere";
  std::filesystem::create_directories(home);
  struct Case {
    const char* name;
    std::optional<std::string> xdgDataHome;
    std::filesystem::path expected;
  };
  const std::vector<Case> cases = {
      {"XDG_DATA_HOME set", (folder.Root() / "xdg").string(), folder.Root() / "xdg" / "saltmere"},
      {"only HOME", std::nullopt, underHome},
      // The XDG rules count both as unset; taken as given they put the folder at the root or
      // below wherever the game was started.
      {"XDG_DATA_HOME empty", "", underHome},
      {"XDG_DATA_HOME relative", "relative-data-home", underHome},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Points HOME into the test folder, so the cases that fall back to it do not touch the real
    // home.
    const ScopedVariable setHome("HOME", home.string());
    const ScopedVariable setXdg("XDG_DATA_HOME", c.xdgDataHome);
    // Three cases expect the same folder. Removing it makes each of them create it anew instead of
    // finding the one an earlier case left.
    std::filesystem::remove_all(home / ".local");
    std::string error;
    ASSERT_TRUE(DataFolder::UseDefault(error)) << error;
    EXPECT_EQ(DataFolder::Path().string(), c.expected.string());
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
  }
  // Had the relative value been used, the folder would have appeared in the working directory.
  EXPECT_FALSE(std::filesystem::exists("relative-data-home"));
}

TEST(DataFolder, AFolderThatCannotBeUsedIsRefusedWithTheReason) {
  AssetTestFolder folder;
  folder.Write("file", "x");
  std::string error;
  // A good folder is set first, so that each refusal below can be shown to leave it in use.
  ASSERT_TRUE(DataFolder::SetPath(folder.Root() / "in use", error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(folder.Root() / "in use"));
  struct Case {
    const char* name;
    std::filesystem::path folder;
    const char* reason;
  };
  for (const Case& c : {Case{"a file in the way", folder.Root() / "file", "Not a directory"},
                        Case{"below a file", folder.Root() / "file" / "data", "Not a directory"}}) {
    SCOPED_TRACE(c.name);
    // Emptied so that the reason found below must come from this call.
    error.clear();
    EXPECT_FALSE(DataFolder::SetPath(c.folder, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(DataFolder::Path(), folder.Root() / "in use");
  }

  // Without a home there is no per-user folder; an empty one would be the root of the disk.
  const ScopedVariable noXdg("XDG_DATA_HOME", std::nullopt);
  for (const std::optional<std::string>& home :
       {std::optional<std::string>(), std::optional<std::string>(""),
        std::optional<std::string>("relative-home")}) {
    SCOPED_TRACE(home.value_or("no HOME"));
    // Lives for one pass of the loop, so HOME is put back before the next value is tried.
    const ScopedVariable setHome("HOME", home);
    error.clear();
    EXPECT_FALSE(DataFolder::UseDefault(error));
    EXPECT_NE(error.find("HOME"), std::string::npos) << error;
    EXPECT_EQ(DataFolder::Path(), folder.Root() / "in use");
  }
  EXPECT_FALSE(std::filesystem::exists("relative-home"));
}

}  // namespace
