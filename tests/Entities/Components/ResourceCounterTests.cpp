/*
 * Checks the text a resource counter shows, both when ResourceManager announces a change and when
 * a text message sets it directly. Each path ends in the same short number form, read back from
 * the Text component beside the counter. Amounts are compared relative to the starting balance,
 * because a new game does not begin at zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Entities/Components/GEMPUIEntityTextResource.h"
#include "Scripts/Interfaces/Messages/UIMessages.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"

namespace {

class ResourceCounterTest : public GameFixture {
 protected:
  // A counter of the kind named, given by number or by name.
  GEMPUIEntityTextResource& Counter(const std::string& fields) {
    // The ScaleTween sits on the same object as the counter so that a change has something to
    // pulse. The caller's fields come last in the list and must not end in a comma.
    return *Load(R"({"name": "canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "counter", "components": [{"type": "RectTransform"},
        {"type": "Text"}, {"type": "ScaleTween", "fields": {"from": [1.2, 1.2, 1], "duration": 0.2}},
        {"type": "GEMPUIEntityTextResource", "fields": {"Entity": "UIResourceCount",
          "ManualStart": false, )" +
                 fields + "}}]}]}")
                .GetTransform()
                .GetChild(0)
                ->GetSceneObject()
                .GetComponent<GEMPUIEntityTextResource>();
  }
  static std::string Shown(const GEMPUIEntityTextResource& counter) {
    return counter.GetComponent<engine::Text>()->GetText();
  }
};

TEST_F(ResourceCounterTest, ShowsWhatTheLedgerHoldsOfItsKindInShortFormAndPulses) {
  GEMPUIEntityTextResource& coins = Counter(R"("ResourceType": "CURRENCY")");
  // The kind is given by name only, without a ResourceType field.
  GEMPUIEntityTextResource& wood = Counter(R"("StringResourceType": "WOOD")");
  // A new game starts with some coins of its own.
  const int32_t start = ResourceManager::GetResourceCountByType(ResourceType::CURRENCY, false);
  ResourceManager::AddResourceByType(ResourceType::CURRENCY, 5, false);
  EXPECT_EQ(Shown(coins), std::to_string(start + 5));
  EXPECT_TRUE(coins.GetComponent<engine::ScaleTween>()->IsPlaying()) << "a change pulses";
  // Tops the balance up to exactly 1500 whatever the start was, so the short form is known: 1.5K.
  ResourceManager::AddResourceByType(ResourceType::CURRENCY, 1500 - (start + 5), false);
  EXPECT_EQ(Shown(coins), "1.5K");
  // The pending transaction's counts are announced too; the counter keeps the holdings.
  ResourceManager::AddResourceByType(ResourceType::CURRENCY, 3, true);
  EXPECT_EQ(Shown(coins), "1.5K");
  ResourceManager::AddResourceByType(ResourceType::WOOD, 2, false);
  EXPECT_EQ(Shown(wood), "2") << "the kind by name";
  EXPECT_EQ(Shown(coins), "1.5K") << "another kind leaves it alone";
}

TEST_F(ResourceCounterTest, ATextSetsTheNumberItReadsAndAnythingElseReadsAsZero) {
  GEMPUIEntityTextResource& counter = Counter(R"("ResourceType": "METAL")");
  struct Case {
    std::string text;
    std::string shown;
  };
  // Shortening starts at 1000. B is the largest unit, so 10^15 becomes 1000000B, and a negative
  // number gets no letter: -1500 reads -1.500. The last three read as zero: a number followed by
  // words, an empty text, and twenty digits, too many for a 64-bit integer.
  const std::vector<Case> cases = {
      {"999", "999"},       {"1000", "1K"},      {"2500000", "2.5M"},
      {"3000000000", "3B"}, {"-1500", "-1.500"}, {"1000000000000000", "1000000B"},
      {"12 apples", "0"},   {"", "0"},           {"99999999999999999999", "0"}};
  // One counter takes all the cases in turn, so each text has to replace the one before it.
  for (const Case& c : cases) {
    GEMP::Emit(UISetText_Message(GEMP::Entity::UIResourceCount, c.text));
    EXPECT_EQ(Shown(counter), c.shown) << '"' << c.text << '"';
  }
}

}  // namespace
