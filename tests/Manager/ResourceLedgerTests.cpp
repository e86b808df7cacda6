/*
 * Checks the counts that ResourceManager keeps and the exact order of its announcements, against a
 * record and base data held in memory. A test that needs a ledger calls Use first, because
 * ResourceManager::Init takes the saved counts and the new-game grant from there. A
 * ResourceAnnouncements object hears only what happens after it is made, so its place in a test
 * decides which calls appear in the expected list. The last bool passed to the add, spend, has and
 * count calls picks the open transaction (true) or the saved ledger (false).
 */
#include <gtest/gtest.h>

#include <set>

#include "Manager/DataTestEnvironment.h"
#include "support/DataManagerTestAccess.h"

namespace {

using A = ResourceAnnouncements::Announcement;
using RT = ResourceType;

// A record holding `saved` and base data granting `granted`, without any files.
class ResourceLedgerTest : public ::testing::Test {
 protected:
  void Use(std::vector<PlayerResourceType> saved, std::vector<PlayerResourceType> granted = {}) {
    PlayerPrefsDataObject& record = DataManagerTestAccess::UsePlayerData();
    for (const PlayerResourceType& r : saved)
      record.Resources.push_back(std::make_shared<PlayerResourceType>(r));
    BaseDataScriptableObject base;
    base.ResourceAvailableAtNewGame = std::move(granted);
    DataManagerTestAccess::UseBaseData(std::move(base));
  }
  // Copies type and count out of the shared entries so that expectations compare values instead of
  // pointers. The order is kept and is part of what the tests check.
  std::vector<std::pair<RT, int32_t>> Saved() {
    std::vector<std::pair<RT, int32_t>> out;
    for (const auto& r : ResourceManager::GetResourceForSave()) out.emplace_back(r->Type, r->Count);
    return out;
  }

  DataTestEnvironment env_;
};

TEST_F(ResourceLedgerTest, InitAnnouncesEveryKindThenTheSavedCountsThenTheGrant) {
  Use({{RT::METAL, 4}, {RT::WOOD, 0}}, {{RT::WOOD, 9}, {RT::CURRENCY, 10}});
  ResourceAnnouncements announcements;
  ResourceManager::Init();

  std::vector<A> expected;
  // All 13 kinds are announced at 0 first, even those with a saved count: METAL is heard at 0 and
  // then at 4. Being announced does not make a kind present, or CURRENCY would miss its grant.
  for (int32_t kind = 0; kind <= 12; ++kind) expected.push_back({RT(kind), 0, false, false});
  expected.push_back({RT::METAL, 4, false, false});
  expected.push_back({RT::WOOD, 0, false, false});
  // WOOD is present with 0, so only the absent kind is granted.
  expected.push_back({RT::CURRENCY, 10, false, true});
  EXPECT_EQ(announcements.heard, expected);
  EXPECT_EQ(Saved(), (std::vector<std::pair<RT, int32_t>>{
                         {RT::METAL, 4}, {RT::WOOD, 0}, {RT::CURRENCY, 10}}));
}

TEST_F(ResourceLedgerTest, HasAndSpendFollowPresenceNotJustTheCount) {
  Use({{RT::WOOD, 3}});
  ResourceManager::Init();
  ResourceAnnouncements announcements;

  // An absent kind fails even a request for 0, while a present kind passes when the count is
  // exactly met, 3 of 3.
  EXPECT_FALSE(ResourceManager::HasResourceByType(RT::GLASS, 0, false));
  EXPECT_TRUE(ResourceManager::HasResourceByType(PlayerResourceType(RT::WOOD, 3), false));

  // Refused: nothing changes, nothing is announced, but the absent kind is now present at 0.
  EXPECT_FALSE(ResourceManager::SpendResourceByType(RT::WOOD, 5, false, false));
  EXPECT_FALSE(ResourceManager::SpendResourceByType(RT::GLASS, 1, false, false));
  EXPECT_EQ(ResourceManager::GetResourceCountByType(RT::WOOD, false), 3);
  EXPECT_TRUE(announcements.heard.empty());
  EXPECT_TRUE(ResourceManager::HasResourceByType(RT::GLASS, 0, false));

  // Clamped: takes what is there and still says the full amount was not.
  EXPECT_FALSE(ResourceManager::SpendResourceByType(RT::WOOD, 5, true, false));
  EXPECT_EQ(ResourceManager::GetResourceCountByType(RT::WOOD, false), 0);
  ResourceManager::AddResourceByType(RT::PLASTIC, 2, true);
  EXPECT_TRUE(ResourceManager::SpendResourceByType(RT::PLASTIC, 1, false, true));
  // Taking more than is there by adding a negative count stops at 0, as spending does.
  ResourceManager::AddResourceByType(RT::METAL, -4, false);

  // Announcements carry the resulting count, not the change: WOOD goes from 3 to 0 although 5 was
  // asked. METAL is announced although it stays at 0.
  EXPECT_EQ(announcements.heard, (std::vector<A>{{RT::WOOD, 0, false, true},
                                                 {RT::PLASTIC, 2, true, true},
                                                 {RT::PLASTIC, 1, true, false},
                                                 {RT::METAL, 0, false, true}}));
  // PLASTIC is missing because it lives only in the transaction. GLASS is there solely because of
  // its refused spend.
  EXPECT_EQ(Saved(),
            (std::vector<std::pair<RT, int32_t>>{{RT::WOOD, 0}, {RT::GLASS, 0}, {RT::METAL, 0}}));
}

TEST_F(ResourceLedgerTest, CompletingFoldsTheTransactionInAndDiscardingDropsIt) {
  Use({{RT::WOOD, 3}});
  ResourceManager::Init();
  ResourceManager::AddResourceByType(RT::WOOD, 4, true);
  ResourceManager::AddResourceByType(RT::TRASH, 2, true);
  ResourceAnnouncements announcements;

  ResourceManager::CompleteTransaction();
  // For each kind the new saved count comes before the emptied transaction count: WOOD 3 + 4 = 7,
  // then 0; TRASH 0 + 2 = 2, then 0.
  EXPECT_EQ(announcements.heard, (std::vector<A>{{RT::WOOD, 7, false, true},
                                                 {RT::WOOD, 0, true, false},
                                                 {RT::TRASH, 2, false, true},
                                                 {RT::TRASH, 0, true, false}}));
  EXPECT_EQ(ResourceManager::GetResourceCountByType(RT::WOOD, false), 7);
  // Folding removes the kind from the transaction instead of leaving it at 0, so even a request
  // for 0 fails.
  EXPECT_FALSE(ResourceManager::HasResourceByType(RT::WOOD, 0, true));

  ResourceManager::AddResourceByType(RT::GLASS, 5, true);
  announcements.heard.clear();
  ResourceManager::DiscardTransaction();
  EXPECT_EQ(announcements.heard, (std::vector<A>{{RT::GLASS, 0, true, false}}));
  EXPECT_EQ(ResourceManager::GetResourceCountByType(RT::GLASS, false), 0);
  EXPECT_FALSE(ResourceManager::HasResourceByType(RT::GLASS, 0, true));
}

TEST_F(ResourceLedgerTest, InitAgainDropsTheTransactionAndGrantsOnlyMissingKinds) {
  Use({}, {{RT::CURRENCY, 10}});
  ResourceManager::Init();
  ResourceManager::SpendResourceByType(RT::CURRENCY, 10, false, false);
  ResourceManager::AddResourceByType(RT::WOOD, 1, true);
  // Puts CURRENCY into the record at 0 before the second Init reads it. Present at 0 counts as
  // owned, so the 10 are not granted again.
  DataManager::PlayerData()->Resources = ResourceManager::GetResourceForSave();

  ResourceManager::Init();
  EXPECT_EQ(ResourceManager::GetResourceCountByType(RT::CURRENCY, false), 0);
  EXPECT_FALSE(ResourceManager::HasResourceByType(RT::WOOD, 0, true));
}

TEST_F(ResourceLedgerTest, SaveBeforeInitInitialisesWithTheGrant) {
  Use({}, {{RT::CURRENCY, 10}});
  // Init is not called here: asking for the resources to save must set up the ledger by itself, or
  // a first save would lose the grant.
  EXPECT_EQ(Saved(), (std::vector<std::pair<RT, int32_t>>{{RT::CURRENCY, 10}}));
}

TEST_F(ResourceLedgerTest, RandomCountExcludesTheUpperBound) {
  std::set<int32_t> seen;
  for (int i = 0; i < 200; ++i) {
    // The 99 is replaced by the draw and only the type is kept. With even draws, the chance that
    // 200 of them miss a given value of the three is about 1 in 10^35.
    const auto r = ResourceManager::GetRandomCountResource({RT::METAL, 99}, {2, 5});
    EXPECT_EQ(r->Type, RT::METAL);
    seen.insert(r->Count);
  }
  EXPECT_EQ(seen, (std::set<int32_t>{2, 3, 4}));
}

}  // namespace
