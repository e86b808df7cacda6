/*
 * Loads exchange tables from JSON and checks that a yield is looked up by level. A missing level
 * gives null and one log line, while a repeated level makes the whole load fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Components/Recycling/TrashChangeData.h"
#include "support/GameFixture.h"

namespace {

class TrashChangeDataTest : public GameFixture {
 protected:
  // `levels` is the complete JSON array, brackets included, and is pasted in as the value of the
  // list.
  static std::string Table(const std::string& levels) {
    std::string json = R"({"name": "Exchange", "components": [{"type": "TrashChangeData",
        "fields": {"ChangeOverLevelList": )";
    json.append(levels).append("}}]}");
    return json;
  }
};

TEST_F(TrashChangeDataTest, EachLevelGivesItsOwnYieldAndALevelListedTwiceIsALoadError) {
  // Level 2 is written before level 1, so a lookup by position, with level 1 as the first row,
  // would return the wrong yield.
  const TrashChangeData& table = *Load(Table(R"([
      {"Level": 2, "ChangeResult": [{"Type": "PLASTIC", "Count": 3}, {"Type": "CURRENCY", "Count": 5}]},
      {"Level": 1, "ChangeResult": [{"Type": "METAL", "Count": 1}]}])"))
                                      .GetComponent<TrashChangeData>();
  const TrashChangeData::TrashChangeType* two = table.GetChangeInfoOverLevel(2);
  ASSERT_NE(two, nullptr);
  ASSERT_EQ(two->ChangeResult.size(), 2u);
  EXPECT_EQ(two->ChangeResult[1]->Type, ResourceType::CURRENCY);
  EXPECT_EQ(two->ChangeResult[1]->Count, 5);
  ASSERT_NE(table.GetChangeInfoOverLevel(1), nullptr);
  EXPECT_EQ(table.GetChangeInfoOverLevel(1)->ChangeResult[0]->Type, ResourceType::METAL);

  const size_t before = Log().lines.size();
  EXPECT_EQ(table.GetChangeInfoOverLevel(3), nullptr);
  EXPECT_EQ(Log().lines.size(), before + 1) << "a level the table lacks says so";

  // The rows carry no yields, yet the error reported last is the repeated level.
  EXPECT_EQ(TryLoad(Table(R"([{"Level": 1}, {"Level": 1}])")), nullptr);
  EXPECT_EQ(Log().lines.back().text,
            "inline: Exchange: TrashChangeData.ChangeOverLevelList: level 1 is listed twice");
}

}  // namespace
