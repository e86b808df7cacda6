#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Components/Island/IslandChain.h"
#include "Scripts/Components/Island/FactoryHider.h"
#include "Scripts/Components/Island/Island.h"
#include "Scripts/Components/Island/StorageCollectionProgressionTrigger.h"
#include "Scripts/Components/Resident/ResidentView.h"
#include "Scripts/Components/Storage/ItemResource.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Interfaces/Messages/ProgressionMessages.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "support/BusRecorder.h"
#include "support/GameFixture.h"

namespace {

using Type = IslandProgression_Message::ProgressionType;

class IslandPiecesTest : public GameFixture {
 protected:
  std::vector<Type> Reports() const {
    std::vector<Type> types;
    for (const IslandProgression_Message& m : reports_) types.push_back(m.Type);
    return types;
  }

  BusRecorder bus_;
  const std::vector<IslandProgression_Message>& reports_ = bus_.Keep<IslandProgression_Message>();
};

// A chain that could never finish an island is refused as the level loads, in one line that
// names the file, the object and what is wrong; a progression left without any list says so.
TEST_F(IslandPiecesTest, AChainWithAnEmptyConditionIsOneLoadErrorNamingItsPlace) {
  const struct Case {
    const char* name;
    std::string json;
    std::string error;
  } cases[] = {
      {"no island",
       R"({"name": "Level", "components": [{"type": "IslandProgression",
           "fields": {"_completeIslandConditionList": []}}]})",
       "inline: Level: IslandProgression._completeIslandConditionList: the chain has no island "
       "condition"},
      {"an island that waits for nothing", IslandChain::Level({{"TrashCollected"}, {}}),
       "inline: Level: IslandProgression._completeIslandConditionList: condition 1 lists no "
       "progression, so its island would never finish"},
      {"no list at all", R"({"name": "Level", "components": [{"type": "IslandProgression"}]})",
       "Error: IslandProgression on Level has no _completeIslandConditionList set and does "
       "nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = Log().lines.size();
    engine::SceneObject* level = TryLoad(c.json);
    Step();
    ASSERT_EQ(Log().lines.size(), before + 1);
    EXPECT_EQ(Log().lines.back().text, c.error);
    if (level) Scene().Destroy(*level);
    Step();
  }
}

// The shipped factory folds away: "State" 2, its colliders stop blocking, its smoke goes, and
// the folding clip ends with the body gone.
TEST_F(IslandPiecesTest, TheFoldingFactoryFoldsAwayAndStopsBlocking) {
  engine::SceneObject& factory = *Templates().Instantiate("FoldingFactory");
  Step();
  FactoryHider& hider = *factory.GetComponent<FactoryHider>();
  hider.Hide();
  Step();

  EXPECT_EQ(factory.GetComponentInChildren<engine::Animator>()->GetInteger("State"), 2);
  for (const engine::BoxCollider* collider : factory.GetComponentsInChildren<engine::BoxCollider>())
    EXPECT_FALSE(collider->Enabled());
  EXPECT_FALSE(Find("Smoke")->ActiveSelf());
  StepUntil([&] { return !Find("Body")->ActiveSelf(); }, 90);
}

// The bridge is walkable from the frame it is shown, while its planks still rise out of the
// water: a character saved on it is standing on it the moment a restart shows it again.
TEST_F(IslandPiecesTest, TheBridgeCanBeWalkedAtOnceWhileItsPlanksExtend) {
  engine::SceneObject& bridge = *Templates().Instantiate("Bridge");
  Step();
  EXPECT_FALSE(Find("Deck")->ActiveInHierarchy()) << "no bridge before it is shown";
  bridge.GetComponent<engine::Animator>()->SetInteger("State", 1);
  Step();
  ASSERT_TRUE(Find("Deck")->ActiveInHierarchy());
  EXPECT_EQ(Find("Deck")->GetTransform().LocalScale(), glm::vec3(1.0f));
  EXPECT_EQ(Find("Deck")->GetTransform().LocalPosition().y, 0.0f);
  EXPECT_LT(Find("Look")->GetTransform().LocalScale().z, 0.5f) << "the planks extend over time";
}

TEST_F(IslandPiecesTest, AFactoryWithoutAnAnimatorSaysSo) {
  Load(R"({"name": "Shed", "components": [{"type": "FactoryHider"}]})");
  EXPECT_TRUE(Log().Contains("FactoryHider on Shed has no Animator below it set"));
}

// The shipped resident sulks on its delay, with its sad variant, until it rejoices; from then on
// it plays its happy variant and sulks no more.
TEST_F(IslandPiecesTest, AResidentSulksOnItsDelayUntilItRejoices) {
  Load(R"({"name": "Ticker", "components": [{"type": "CustomUpdate"}]})");  // drives timers
  engine::SceneObject& figure = *Templates().Instantiate("Resident");
  Step();
  ResidentView& resident = *figure.GetComponent<ResidentView>();
  engine::Animator& animator = *figure.GetComponentInChildren<engine::Animator>();
  resident.InitEmotion(2.0f, 2, 1);

  StepUntil([&] { return animator.IsInState("Sad1"); }, 130);
  EXPECT_FALSE(animator.GetBool("Happy"));
  StepUntil([&] { return animator.IsInState("Idle"); }, 120);
  StepUntil([&] { return animator.IsInState("Sad1"); }, 130);

  resident.Rejoice();
  StepUntil([&] { return animator.IsInState("Happy2"); }, 5);
  StepUntil([&] { return animator.IsInState("Idle"); }, 120);
  Step(300);
  EXPECT_TRUE(animator.IsInState("Idle")) << animator.CurrentStateName();
}

// The trigger reports once, when every storage it watches is full; watching none, at once.
TEST_F(IslandPiecesTest, TheStorageTriggerReportsTrashCollectedOnceAllAreFull) {
  engine::SceneObject& bins = Load(R"({"name": "Bins", "children": [
      {"name": "BinA", "id": "a", "components": [{"type": "StorageBase", "fields": {"Capacity": 1}}]},
      {"name": "BinB", "id": "b", "components": [{"type": "StorageBase", "fields": {"Capacity": 2}}]},
      {"name": "Watch", "components": [{"type": "StorageCollectionProgressionTrigger",
        "fields": {"_lookingStorages": [{"ref": "a"}, {"ref": "b"}]}}]},
      {"name": "WatchNone", "active": false,
       "components": [{"type": "StorageCollectionProgressionTrigger"}]}]})");
  auto fill = [](engine::SceneObject& bin) {
    bin.GetComponent<StorageBase>()->AddResource(
        {std::make_shared<ItemResource>(ResourceType::TRASH)});
  };
  Step(2);
  fill(*Find("BinA"));
  fill(*Find("BinB"));
  Step(2);
  EXPECT_TRUE(Reports().empty());

  fill(*Find("BinB"));
  Step(2);
  EXPECT_EQ(Reports(), std::vector<Type>{Type::TrashCollected});
  Find("BinB")->GetComponent<StorageBase>()->GetResource();
  fill(*Find("BinB"));
  Step(2);
  EXPECT_EQ(Reports().size(), 1u);

  Find("WatchNone")->SetActive(true);
  Step(2);
  EXPECT_EQ(Reports().size(), 2u);
  Scene().Destroy(bins);
}

// "Coming soon" is the island rising in play; a replay under the title screen reports nothing.
TEST_F(IslandPiecesTest, AComingSoonIslandReportsWhenItRisesInPlayOnly) {
  const std::string coming = R"(, {"name": "Soon", "components": [
      {"type": "ComingSoonIslandProgression", "fields": {"_island": {"ref": "i2"}}}]}]})";
  std::string level = IslandChain::Level({{"TrashCollected"}, {"ComingSoon"}});
  level.resize(level.size() - 2);  // the root's list of children stays open for one more
  level.append(coming);

  engine::SceneObject& replayed = Load(level);
  Step();
  IslandChain::Report(Type::TrashCollected);
  Step(30);
  EXPECT_EQ(Reports(), std::vector<Type>{Type::TrashCollected});
  Scene().Destroy(replayed);
  Step();
  // A new game's chain, not the one just left.
  DataManager::PlayerData()->IslandProgressionList.Clear();

  Load(level);
  Step();
  IslandChain::LoadingComplete();
  IslandChain::Report(Type::TrashCollected);
  StepUntil([&] { return Reports().size() == 3; }, 300);
  EXPECT_EQ(Reports().back(), Type::ComingSoon);
  EXPECT_EQ(Find("Level")->GetComponent<IslandProgression>()->CurrentIslandIndex(), 2);
}

}  // namespace
