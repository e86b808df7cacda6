#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/FieldTables.h"
#include "support/GameFixture.h"

// The field tables of docs/content.md are made from the components' own field lists; this test
// fails when the page and the code part, and with SALTMERE_WRITE_FIELD_TABLES=1 writes the tables
// afresh instead. The prose around them is the page's own.

namespace {

constexpr std::string_view kBegin =
    "<!-- Field tables: made from the code by FieldTablesTest; do not edit by hand. -->\n";
constexpr std::string_view kEnd = "<!-- End of the field tables. -->\n";
constexpr std::string_view kRegenerate =
    "SALTMERE_WRITE_FIELD_TABLES=1 build/dev/tests/saltmere_tests "
    "--gtest_filter=FieldTablesTest.*";

std::filesystem::path Page() {
  return std::filesystem::path(SALTMERE_SOURCE_ASSETS).parent_path() / "docs" / "content.md";
}

class FieldTablesTest : public GameFixture {};

TEST_F(FieldTablesTest, TheDocsListEveryComponentsFieldsAsTheCodeDeclaresThem) {
  std::ifstream in(Page(), std::ios::binary);
  ASSERT_TRUE(in) << Page();
  std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const size_t begin = page.find(kBegin);
  const size_t end = page.find(kEnd);
  ASSERT_NE(begin, std::string::npos) << "docs/content.md has no line " << kBegin;
  ASSERT_NE(end, std::string::npos) << "docs/content.md has no line " << kEnd;
  ASSERT_LT(begin, end);
  const size_t from = begin + kBegin.size();
  const std::string tables = "\n" + FieldTables::Markdown(Registry());
  if (std::getenv("SALTMERE_WRITE_FIELD_TABLES")) {
    page.replace(from, end - from, tables);
    std::ofstream(Page(), std::ios::binary) << page;
    GTEST_SKIP() << "wrote the field tables into " << Page();
  }
  EXPECT_TRUE(page.compare(from, end - from, tables) == 0)
      << "the field tables of docs/content.md differ from the components' fields; make them "
         "again with\n  "
      << kRegenerate;
}

// The tables show names inside records and lists, kinds with their value names, and defaults.
TEST_F(FieldTablesTest, ARowPerFieldWithItsKindAndDefault) {
  const std::string tables = FieldTables::Markdown(Registry());
  for (const char* row : {
           "| `HitToDestroy` | integer | 4 |",
           "| `CurrentData.State` | enumeration (Locked, Unlocked, Open) | Locked |",
           "| `PredicatStatesList` | list | [] |",
           "| `PredicatStatesList[].NewCellState` | enumeration (Locked, Unlocked, Open) | Locked "
           "|",
           "| `_lookingStorages` | list of reference | [] |",
       })
    EXPECT_NE(tables.find(row), std::string::npos) << row;
  EXPECT_NE(tables.find("#### `Island`"), std::string::npos);
  EXPECT_NE(tables.find("#### `BoxCollider`"), std::string::npos) << "engine components too";
}

}  // namespace
