#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Components/Tutorial/TutorialGuide.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/UI/GoalLine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/FlowScene.h"
#include "support/OffscreenShot.h"

namespace {

// The goal line of the real chain as each thing the shore and the grove ask for is paid and
// built, and as a restart finds it again from the saved states.
class GoalLineTest : public FlowScene {
 protected:
  void Play() {
    LoadIsland("Archipelago");
    line_ = Find("GoalLine")->GetComponent<GoalLine>();
    ASSERT_NE(line_, nullptr);
    Step(20);  // past a refresh
  }
  std::string Line() const {
    return Find("GoalLine")->GetComponentInChildren<engine::Text>()->GetText();
  }
  float Progress() const {
    return Find("GoalLine")
        ->GetTransform()
        .GetChild(1)
        ->GetChild(0)
        ->GetSceneObject()
        .GetComponent<engine::Image>()
        ->FillAmount();
  }
  InvestEntityData& Cost(const std::string& object) {
    return *Find(object)->GetComponent<InvestEntityData>();
  }
  // Pays `count` of the first kind owed and lets the line catch up.
  void Pay(const std::string& object, int32_t count) {
    InvestEntityData& cost = Cost(object);
    cost.SubtractResource(cost.RemainingInvestList().front()->Type, count);
    Step(20);
  }
  void Open(const std::string& object) {
    Find(object)->GetComponent<EntityData>()->ChangeState(UnlockState::Open);
    Step(20);
  }

  GoalLine* line_ = nullptr;
};

TEST_F(GoalLineTest, SaysWhatToBuildAndWhatIsOwedAcrossTheShoreAndTheGrove) {
  Play();
  EXPECT_EQ(Line(), "Build the hut: 30 plastic to go");
  EXPECT_EQ(line_->Shown(), Line());
  EXPECT_FLOAT_EQ(Progress(), 0.0f);
  Pay("HutPlot", 18);
  EXPECT_EQ(Line(), "Build the hut: 12 plastic to go") << "a payment shows at once";
  Pay("HutPlot", 12);
  Open("HutPlot");

  EXPECT_EQ(Line(), "Build the workshop (1/3): 30 wood to go") << "the grove's first building";
  EXPECT_FLOAT_EQ(Progress(), 0.0f) << "a new island's own progress";
  Open("Stage1");
  EXPECT_EQ(Line(), "Build the workshop (2/3): 24 wood and 16 metal to go");
  EXPECT_FLOAT_EQ(Progress(), 0.2f) << "one of the grove's five stages";
  Pay("Stage2", 24);
  EXPECT_EQ(Line(), "Build the workshop (2/3): 16 metal to go");
  Open("Stage2");
  Open("Stage3");
  EXPECT_EQ(Line(), "Build the house: 40 wood to go") << "the house before the fountain it unlocks";
  Open("GroveHouse");
  EXPECT_EQ(Line().rfind("Build the fountain: ", 0), 0u) << Line();
}

// While the first steps' guide leads, its arrow is the one shown; once they are over (here a
// saved game), the line's own arrow bobs over the pad of the goal and follows it.
TEST_F(GoalLineTest, TheArrowLeadsToTheGoalsPadOnceTheFirstStepsAreOver) {
  Play();
  const auto& guide = *Find("Shore")->GetComponent<TutorialGuide>();
  ASSERT_GE(guide.CurrentStep(), 0);
  EXPECT_TRUE(!line_->Arrow() || !line_->Arrow()->ActiveSelf()) << "one arrow at a time";
  Pay("HutPlot", 30);
  Open("HutPlot");
  EXPECT_GE(guide.CurrentStep(), 0) << "its steps were skipped here";
  EXPECT_TRUE(!line_->Arrow() || !line_->Arrow()->ActiveSelf());
  // The saved game of a player who went through the first steps.
  DataManager::PlayerData()->TutorialLevel = 1;
  Engine().SetApplicationPaused(true);
  RestartProcess();
  OffscreenShot shot;
  std::string error;
  ASSERT_TRUE(shot.Open({540, 960}, error)) << error;
  Play();
  shot.Draw();
  Step(1);
  ASSERT_TRUE(shot.Read("grove-goal-arrow"));
  ASSERT_EQ(Find("Shore")->GetComponent<TutorialGuide>()->CurrentStep(), -1);
  EXPECT_EQ(Line(), "Build the workshop (1/3): 30 wood to go");
  const auto overPad = [&](const char* stage) {
    const engine::SceneObject* arrow = line_->Arrow();
    if (!arrow || !arrow->ActiveInHierarchy()) return false;
    glm::vec3 pad(1e6f);
    for (const engine::Transform* child : Find(stage)->GetTransform().Children())
      if (child->GetSceneObject().Name() == "Pad") pad = child->Position();
    const glm::vec3 at = arrow->GetTransform().Position();
    return std::abs(at.x - pad.x) < 0.01f && std::abs(at.z - pad.z) < 0.01f && at.y > pad.y + 2.0f;
  };
  EXPECT_TRUE(overPad("Stage1")) << "over the workshop's first pad";
  Open("Stage1");
  Open("Stage2");
  Open("Stage3");
  EXPECT_TRUE(overPad("GroveHouse")) << "the arrow moves on with the goal";
}

}  // namespace
