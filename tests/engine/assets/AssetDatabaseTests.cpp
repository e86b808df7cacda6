/*
 * Exercises the lookup, caching and error reporting of an asset database against real files
 * written to test folders. A small text asset defined here supplies the folder, extension and
 * loader that the typed calls work with, and its refusal of empty files gives the tests a load
 * that fails on demand. The last test changes an environment variable of the whole process, so a
 * guard object puts the old value back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AssetTestFolder.h"
#include "engine/assets/AssetDatabase.h"
#include "support/LogCapture.h"

namespace {

// A text file in texts/; an empty one does not load.
struct Text {
  static constexpr std::string_view kAssetKind = "text";
  static constexpr std::string_view kAssetFolder = "texts";
  static constexpr std::string_view kAssetExtension = ".txt";

  static std::shared_ptr<Text> LoadAsset(engine::AssetDatabase&, const std::filesystem::path& file,
                                         std::string& error) {
    std::ifstream in(file);
    auto text = std::make_shared<Text>();
    text->value.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (text->value.empty()) error = "the text is empty";
    return text->value.empty() ? nullptr : text;
  }

  std::string value;
};

TEST(AssetDatabase, RefusesNamesThatCouldLeaveTheRoot) {
  AssetTestFolder folder;
  const std::filesystem::path root = folder.Root() / "root";
  folder.Write("root/texts/fine.txt", "in");
  // Files exist where "../../outside" and "../outside" would lead from root/texts, so a miss below
  // comes from refusing the name and not from an absent file.
  folder.Write("outside.txt", "out");
  folder.Write("root/outside.txt", "out");
  engine::AssetDatabase assets(root);
  ASSERT_TRUE(assets.Find("texts", "fine", ".txt"));

  const std::string absolute = (folder.Root() / "outside").string();
  // An absolute name matters because joining one to a std::filesystem path discards the path
  // before it. The string built with length 6 keeps its null character, at which a C file function
  // would stop reading. Names such as "./fine" stay inside the root and are refused as well.
  for (const std::string& name :
       std::vector<std::string>{"../../outside", "../outside", "fine/../../../outside", absolute,
                                "/outside", "..\\outside", "texts\\fine", "C:outside", "", ".",
                                "./fine", "fine/", "a//fine", std::string("fine\0x", 6)}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(engine::AssetDatabase::IsValidName(name));
    EXPECT_EQ(assets.Find("texts", name, ".txt"), std::nullopt);
  }
}

TEST(AssetDatabase, FindsCaseSensitiveNamesInTheKindsFolder) {
  AssetTestFolder folder;
  folder.Write("texts/Intro.txt", "hello");
  folder.Write("texts/levels/One.txt", "one");
  folder.Write("other/Elsewhere.txt", "no");
  engine::AssetDatabase assets(folder.Root());

  EXPECT_EQ(assets.Find("texts", "Intro", ".txt"), folder.Root() / "texts" / "Intro.txt");
  EXPECT_TRUE(assets.Exists<Text>("levels/One"));
  // On a file system that ignores case, a plain existence check would say yes here.
  EXPECT_FALSE(assets.Exists<Text>("intro"));
  EXPECT_FALSE(assets.Exists<Text>("Elsewhere"));
  EXPECT_FALSE(assets.Exists<Text>("levels")) << "a folder is not an asset";
}

TEST(AssetDatabase, CachesLoadedAssetsAndForgetsThemWithANewRoot) {
  AssetTestFolder first, second;
  first.Write("texts/Intro.txt", "first");
  second.Write("texts/Intro.txt", "second");
  engine::AssetDatabase assets(first.Root());

  const auto loaded = assets.Load<Text>("Intro");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(assets.Load<Text>("Intro"), loaded);
  // Both roots hold an Intro, so a cache that outlived the change would still return "first".
  assets.SetRoot(second.Root());
  ASSERT_TRUE(assets.Load<Text>("Intro"));
  EXPECT_EQ(assets.Load<Text>("Intro")->value, "second");
}

TEST(AssetDatabase, LoadFailuresAreLoggedOrCollected) {
  AssetTestFolder folder;
  folder.Write("texts/Empty.txt", "");
  engine::AssetDatabase assets(folder.Root());
  LogCapture log;

  EXPECT_FALSE(assets.Load<Text>("Missing"));
  EXPECT_TRUE(log.lines.empty()) << "a missing asset is for the caller to report";
  EXPECT_FALSE(assets.Load<Text>("Empty"));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].text,
            (folder.Root() / "texts" / "Empty.txt").string() + ": the text is empty");

  // Between Begin and End a failure goes to CollectedError, without the file's path, and the log
  // stays at its one line.
  assets.BeginCollectingErrors();
  EXPECT_FALSE(assets.Load<Text>("Empty"));
  assets.EndCollectingErrors();
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(assets.CollectedError(), "the text is empty");
}

// Restores SALTMERE_ASSETS as the test found it.
class AssetsVariable {
 public:
  AssetsVariable() {
    // The value is copied because a later setenv may invalidate the pointer from getenv. An empty
    // optional means the variable was unset, which differs from being set to nothing.
    if (const char* value = std::getenv("SALTMERE_ASSETS")) saved_ = value;
  }
  ~AssetsVariable() {
    if (saved_)
      ::setenv("SALTMERE_ASSETS", saved_->c_str(), 1);
    else
      ::unsetenv("SALTMERE_ASSETS");
  }
  AssetsVariable(const AssetsVariable&) = delete;
  AssetsVariable& operator=(const AssetsVariable&) = delete;

 private:
  std::optional<std::string> saved_;
};

TEST(AssetDatabase, DefaultRootIsTheEnvironmentsThenTheSourceTree) {
  // Must come before the first setenv, or it would save the test's own value.
  AssetsVariable restore;
  AssetTestFolder folder;
  ::setenv("SALTMERE_ASSETS", folder.Root().c_str(), 1);
  EXPECT_EQ(engine::AssetDatabase().Root(), folder.Root());
  // The test binary is not in an installed tree, so the compiled-in source folder is next.
  ::unsetenv("SALTMERE_ASSETS");
  EXPECT_EQ(engine::AssetDatabase().Root(), std::filesystem::path(SALTMERE_SOURCE_ASSETS));
}

}  // namespace
