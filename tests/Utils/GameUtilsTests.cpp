/*
 * Checks the GameUtils helpers that look up saved records, change the remaining investment and
 * turn a payment into an emission count. The first two work on data built in the test, while the
 * last reads the base data that DataManagerTestAccess puts in place.
 */
#include <gtest/gtest.h>

#include "Manager/DataTestEnvironment.h"
#include "Scripts/Utils/GameUtils.h"
#include "support/DataManagerTestAccess.h"

namespace {

using RT = ResourceType;

// Order and duplicates are kept, because the helpers go by the first entry of a kind.
InvestResourceEntityDataBase Invest(std::vector<PlayerResourceType> entries) {
  InvestResourceEntityDataBase data;
  data.Hash = "plot";
  for (const auto& e : entries)
    data.RemainingInvestList.push_back(std::make_shared<PlayerResourceType>(e));
  return data;
}

TEST(GameUtilsTest, InitEntityDataFindsTheSharedRecordByHash) {
  PlayerPrefsDataObject record;
  const auto saved = record.EntityDataList.FindOrAdd("gate", nullptr);

  std::shared_ptr<EntityDataType> found;
  EXPECT_TRUE(GameUtils::InitEntityData(record.EntityDataList, "gate", found));
  EXPECT_EQ(found, saved);
  EXPECT_FALSE(GameUtils::InitEntityData(record.EntityDataList, "fence", found));
  // A miss clears the pointer that the hit before it had set.
  EXPECT_EQ(found, nullptr);
}

TEST(GameUtilsTest, InvestHelpersChangeTheFirstEntryOfTheKind) {
  auto data = Invest({{RT::WOOD, 3}, {RT::GLASS, 0}, {RT::WOOD, 8}});

  // An entry counts as present even when nothing remains of it.
  EXPECT_TRUE(GameUtils::HasResource(data, RT::GLASS));
  EXPECT_FALSE(GameUtils::HasResource(data, RT::METAL));
  EXPECT_EQ(GameUtils::SubtractResource(data, RT::WOOD, 5), data.RemainingInvestList[0]);
  // 3 - 5 = -2: the count isn't stopped at zero.
  EXPECT_EQ(data.RemainingInvestList[0]->Count, -2);
  // Sets the count, -2 to 6, and doesn't add to it.
  EXPECT_EQ(GameUtils::UpdateInvestResource(data, RT::WOOD, 6)->Count, 6);
  EXPECT_EQ(data.RemainingInvestList[2]->Count, 8);
  EXPECT_EQ(GameUtils::GetRemainingItem(data, 1), data.RemainingInvestList[1]);

  LogCapture log;
  EXPECT_EQ(GameUtils::SubtractResource(data, RT::METAL, 1), nullptr);
  EXPECT_EQ(GameUtils::GetRemainingItem(data, 3), nullptr);
  EXPECT_TRUE(log.Contains("No remaining investment"));
}

TEST(GameUtilsTest, EmissionCountTakesTheLastThresholdStrictlyBelowThePayment) {
  DataTestEnvironment env;
  EXPECT_EQ(GameUtils::GetEmiisionCount(10), 1) << "no base data";
  BaseDataScriptableObject& base = DataManagerTestAccess::UseBaseData();
  EXPECT_EQ(GameUtils::GetEmiisionCount(10), 1) << "empty list";
  base.ExchangeEmissionResourceList = {{10, 3}, {5, 2}};
  const std::pair<int32_t, int32_t> cases[] = {{5, 1}, {6, 2}, {10, 2}, {11, 2}};
  for (const auto& [spend, flights] : cases)
    EXPECT_EQ(GameUtils::GetEmiisionCount(spend), flights) << spend;
  // The list's order decides, not the larger threshold: a payment of 11 passes both, and the later
  // entry wins.
  base.ExchangeEmissionResourceList = {{5, 2}, {10, 3}};
  EXPECT_EQ(GameUtils::GetEmiisionCount(11), 3);
}

}  // namespace
