/*
 * Changes resources through ResourceManager, or finishes an entity or an island, steps frames and
 * then reads the pop-ups, the counter's tween and the banner out of the scene. Play has to come
 * first in a test: it loads the scene and sets player_, from which the pop-up's position is
 * measured. The tests ask for the pop-ups and the tween again after stepping, since both change
 * from frame to frame. The banner test also opens an offscreen target and reads a pixel back from
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Scripts/Components/Island/Island.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Entities/Components/GEMPUIEntityTextResource.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/UI/Bubbles/ResourcePopUp.h"
#include "Scripts/UI/IslandCleanedBanner.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/Text.h"
#include "flow/FlowScene.h"
#include "support/OffscreenShot.h"

namespace {

// What the player is shown for what they earn, on the real chain of islands: a "+N" over the
// character for a gain, the counter's pulse, and a banner when an island is finished. With
// SALTMERE_SHOTS set, the frames are also written as pictures to look at.
class RewardsTest : public FlowScene {
 protected:
  static constexpr glm::ivec2 kScreen{540, 960};

  // The offscreen target is opened before the scene loads, and drawing starts only once the scene
  // is there.
  void Play(bool drawn = false) {
    if (drawn) {
      std::string error;
      ASSERT_TRUE(shot_.Open(kScreen, error)) << error;
    }
    player_ = &LoadIsland("Archipelago");
    if (drawn) shot_.Draw();
  }
  std::vector<ResourcePopUp*> PopUps() const { return Scene().FindObjectsOfType<ResourcePopUp>(); }
  // A counter of the right kind without a ScaleTween is passed over, and the first one that has it
  // is returned. Throwing when there is none lets callers use the reference without a null check;
  // gtest reports the exception as a failure.
  engine::ScaleTween& CounterPulse(ResourceType kind) const {
    for (auto* counter : Scene().FindObjectsOfType<GEMPUIEntityTextResource>(true))
      if (counter->ResourceType == kind)
        if (auto* tween = counter->GetComponent<engine::ScaleTween>()) return *tween;
    throw LoadFailed("no counter with a pulse for the kind");
  }
  IslandCleanedBanner& Banner() const {
    return *Scene().FindObjectOfType<IslandCleanedBanner>(true);
  }

  engine::SceneObject* player_ = nullptr;
  // A member, so that the target opened in Play is still there when the test body reads from it.
  OffscreenShot shot_;
};

TEST_F(RewardsTest, AGainPopsOverThePlayerAndPulsesItsCounterASpendDoesNeither) {
  Play();
  EXPECT_TRUE(PopUps().empty()) << "what the save holds is not a gain";
  EXPECT_FALSE(CounterPulse(ResourceType::CURRENCY).IsPlaying());

  ResourceManager::AddResourceByType(ResourceType::CURRENCY, 1500, false);
  Step(1);
  const std::vector<ResourcePopUp*> shown = PopUps();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->DropingText->GetText(), "+1.5K");
  // The offset is checked in two parts: x and z together for the distance across the ground, y for
  // the height above the character.
  const glm::vec3 at = shown[0]->GetTransform().Position() - player_->GetTransform().Position();
  EXPECT_LT(glm::length(glm::vec2(at.x, at.z)), 0.5f) << "over the character";
  EXPECT_GT(at.y, 1.5f);
  EXPECT_TRUE(CounterPulse(ResourceType::CURRENCY).IsPlaying());

  Step(90);
  EXPECT_TRUE(PopUps().empty()) << "a pop-up goes once it has popped";
  // Has to hold before the spend, or a pulse left over from the gain could be taken for one caused
  // by spending.
  ASSERT_FALSE(CounterPulse(ResourceType::CURRENCY).IsPlaying());

  ResourceManager::SpendResourceByType(ResourceType::CURRENCY, 700, false, false);
  Step(1);
  EXPECT_TRUE(PopUps().empty());
  EXPECT_FALSE(CounterPulse(ResourceType::CURRENCY).IsPlaying()) << "spending is no reward";
}

TEST_F(RewardsTest, EveryGainOfAFrameHasItsOwnPopUpWithItsOwnAmount) {
  Play();
  ResourceManager::AddResourceByType(ResourceType::WOOD, 2, false);
  ResourceManager::AddResourceByType(ResourceType::METAL, 3, false);
  Step(1);
  std::vector<std::string> texts;
  for (ResourcePopUp* popUp : PopUps()) texts.push_back(popUp->DropingText->GetText());
  // Sorted so that the order in which the scene lists the pop-ups doesn't matter.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"+2", "+3"}));
}

TEST_F(RewardsTest, TheFountainsRewardPopsWhenItIsBuilt) {
  Play();
  auto* fountain = Find("GroveFountain")->GetComponentInChildren<EntityData>(true);
  ASSERT_NE(fountain, nullptr);
  fountain->ChangeState(UnlockState::Open);
  Step(1);
  std::vector<std::string> texts;
  for (ResourcePopUp* popUp : PopUps()) texts.push_back(popUp->DropingText->GetText());
  // Its report may finish the shore as well, which pops its own reward beside it.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "+5"), texts.end())
      << "the fountain's eco points";
}

TEST_F(RewardsTest, AFinishedIslandShowsTheBannerWithItsRewardForAFewSeconds) {
  Play(true);
  EXPECT_FALSE(Banner().Showing());
  // The reward is measured as a difference, so the test holds whatever the save starts with.
  const int32_t before = ResourceManager::GetResourceCountByType(ResourceType::ECO_POINT, false);

  Find("Shore")->GetComponent<Island>()->FinishClean(nullptr);
  Step(8);
  ASSERT_TRUE(Banner().Showing());
  const int32_t gained =
      ResourceManager::GetResourceCountByType(ResourceType::ECO_POINT, false) - before;
  EXPECT_GT(gained, 0);
  EXPECT_EQ(Banner().RewardText->GetText(), std::string("+").append(std::to_string(gained)));
  EXPECT_FALSE(PopUps().empty()) << "the eco points pop over the character too";
  ASSERT_TRUE(shot_.Read("island-cleaned"));
  // The banner's panel, dark blue across the upper middle of the screen.
  const glm::ivec3 panel = shot_.Pixel({kScreen.x / 2 - 200, kScreen.y - 200});
  // The pixel is at x 270 - 200 = 70 and y 960 - 200 = 760.
  EXPECT_GT(panel.b, panel.r + 20) << "the banner is drawn";

  // Seconds become frames at sixty a second, with five to spare: 3 seconds would give 185.
  Step(static_cast<int>(Banner().ShowSeconds * 60.0f) + 5);
  EXPECT_FALSE(Banner().Showing());
}

}  // namespace
