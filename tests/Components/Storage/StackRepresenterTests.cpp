/*
 * Checks a pile that spreads its elements over several vertical stacks: the order of filling and
 * taking, the height of each element, and the coins paid when a player drains it. Pile() loads the
 * factory and then the pile; the tests add elements with GenerateResource() or AddResourceView()
 * and look into VerticalStacks(). An element flying in is on its stack from the start of the
 * flight, but HasResource() ignores it until it lands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Components/Storage/StorageFixture.h"
#include "Scripts/Components/Storage/StackRepresenter.h"
#include "Scripts/Manager/ResourceManager.h"

namespace {

using W = ResourceType;
using Element = std::shared_ptr<StackRepresenter::StackElement>;

// A money pile with a trigger, one pile base per x position given, elements 0.5 high; and the
// factory that makes the flights.
class StackRepresenterTest : public StorageFixture {
 protected:
  // Pivot references and base objects are built side by side, so entry i of the pivot list names
  // the base at x = i. Both object names are fixed: a test that calls this twice must destroy the
  // first pair before the second call.
  StackRepresenter& Pile(int piles) {
    Load(R"({"name": "Factory", "components": [{"type": "FabricManger"}]})");
    std::string pivots = "[";
    std::string bases = "[";
    for (int i = 0; i < piles; ++i) {
      const std::string n = std::to_string(i);
      if (i) {
        pivots += ", ";
        bases += ", ";
      }
      pivots += R"({"ref": "b)" + n + R"("})";
      bases += R"({"name": "Base)" + n + R"(", "id": "b)" + n +
               R"(", "transform": {"position": [)" + n + ", 0, 0]}}";
    }
    Load(R"({"name": "Money", "transform": {"position": [0, 0, 4]}, "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [3, 2, 3]}},
        {"type": "StackRepresenter", "fields": {"_verticalOffset": 0.5,
          "_stackGroundPivotList": )" +
         pivots + "]}}], \"children\": " + bases + "]}");
    return *Find("Money")->GetComponent<StackRepresenter>();
  }
  // Returns a shared pointer, so the element can still be examined after the pile has let go of
  // it. The stack must hold at least one element.
  static Element Top(const StackRepresenter& pile, size_t index) {
    return pile.VerticalStacks()[index].ElementStack.top();
  }
  static size_t Count(const StackRepresenter& pile, size_t index) {
    return pile.VerticalStacks()[index].ElementStack.size();
  }
};

TEST_F(StackRepresenterTest, PilesFillRoundRobinAndGiveTheirNewestElementsFirst) {
  StackRepresenter& pile = Pile(3);
  std::vector<Element> generated;
  for (int i = 0; i < 7; ++i) {
    // Read before generating, because the call moves the index on to the next stack.
    const size_t into = static_cast<size_t>(pile.VerticalStackIndex());
    pile.GenerateResource(W::CURRENCY);
    generated.push_back(Top(pile, into));
  }
  EXPECT_EQ(Count(pile, 0), 3u);
  EXPECT_EQ(Count(pile, 1), 2u);
  EXPECT_EQ(Count(pile, 2), 2u);
  // Seven elements over three stacks: 7 % 3 = 1, so the next one goes on stack 1.
  EXPECT_EQ(pile.VerticalStackIndex(), 1);
  // The 7th element, the third on pile 0, stands three element heights above its base.
  EXPECT_EQ(generated[6]->Model->GetTransform().Position(), glm::vec3(0, 1.5f, 4));

  // Elements 6, 5 and 4 lie on stacks 0, 2 and 1, so taking has to walk the round robin backwards.
  for (const int expected : {6, 5, 4}) {
    ASSERT_TRUE(pile.HasResource());
    EXPECT_EQ(pile.RemoveResourceView(), generated[static_cast<size_t>(expected)]);
  }
  // Destruction takes effect with the step. `generated` keeps the element itself alive, so its
  // model can be checked.
  Step();
  EXPECT_FALSE(generated[4]->Model) << "a taken element's model is destroyed";
}

TEST_F(StackRepresenterTest, AGeneratedElementStandsAboveTheBaseAndOneFlownInLandsOnIt) {
  struct Case {
    bool flown;
    float height;
  };
  for (const Case& c : {Case{false, 0.5f}, Case{true, 0.0f}}) {
    SCOPED_TRACE(c.flown ? "flown in" : "generated");
    StackRepresenter& pile = Pile(1);
    int spent = 0;
    if (c.flown) {
      pile.AddResourceView(W::CURRENCY, glm::vec3(5, 0, 0), [&] { ++spent; });
      EXPECT_EQ(spent, 1) << "paid as the flight starts";
      EXPECT_FALSE(pile.HasResource()) << "an element in flight cannot be taken";
      EXPECT_FALSE(Top(pile, 0)->Model);
      StepUntil([&] { return pile.HasResource(); }, 30);
    } else {
      pile.GenerateResource(W::CURRENCY);
    }
    // Measured from the base, not the world: a generated first element stands one offset of 0.5
    // up, a landed one at 0.
    EXPECT_EQ(Top(pile, 0)->Model->GetTransform().LocalPosition(), glm::vec3(0, c.height, 0));
    Scene().Destroy(*Find("Money"));
    Scene().Destroy(*Find("Factory"));
    // The step completes the destruction, so that Find() in the next case meets the new pile and
    // not this one.
    Step();
  }
}

TEST_F(StackRepresenterTest, APlayerInTheTriggerTakesAnElementEachStepAndEachPaysACoin) {
  StackRepresenter& pile = Pile(2);
  // WOOD on the pile and CURRENCY counted below: the coin does not depend on the element's kind.
  for (int i = 0; i < 3; ++i) pile.GenerateResource(W::WOOD);
  const int32_t before = ResourceManager::GetResourceCountByType(W::CURRENCY, false);
  Load(R"({"name": "Player", "transform": {"position": [0, 0, 4]}, "components": [
      {"type": "BoxCollider"}, {"type": "Rigidbody"}, {"type": "StoragePlayer"}]})");
  auto coins = [&] { return ResourceManager::GetResourceCountByType(W::CURRENCY, false); };
  // The first overlapping step is the entry; each later one takes an element.
  Step(1, 0.02f);
  for (size_t left : {2u, 1u, 0u}) {
    Step(1, 0.02f);
    // The sum leaves open which stack gives; only one element fewer per step is required.
    EXPECT_EQ(Count(pile, 0) + Count(pile, 1), left);
  }
  EXPECT_EQ(coins(), before) << "a coin is paid when its element lands";
  EXPECT_FALSE(pile.HasResource());
  StepUntil([&] { return coins() == before + 3; }, 30);
  // Further steps after the third coin would reveal an element that pays twice.
  Step(10);
  EXPECT_EQ(coins(), before + 3);
}

}  // namespace
