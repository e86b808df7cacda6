#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "Scripts/Components/Island/Island.h"
#include "Scripts/Components/Island/IslandProgression.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "flow/FlowScene.h"
#include "support/OffscreenShot.h"

namespace {

constexpr int kRestartFrames = 150;

// The pause menu on the real game screen over the chain of islands, pressed with the pointer
// as a player taps it.
class PauseMenuTest : public FlowScene {
 protected:
  engine::SceneObject& Play() {
    player_ = &LoadIsland("Archipelago");
    return *player_;
  }
  static engine::Input& Input() { return engine::Input::Current(); }
  void PressEscape() {
    Input().SetKey(engine::Key::Escape, true);
    Input().SetKey(engine::Key::Escape, false);
    Step(1);
  }
  void Tap(std::string_view name) {
    ASSERT_TRUE(Shown(name)) << name;
    const engine::Rect rect = Find(name)->GetComponent<engine::RectTransform>()->WorldRect();
    const glm::vec2 centre = rect.min + rect.size * 0.5f;
    Input().PressPointer(centre);
    Input().ReleasePointer(centre);
    Step(1);
  }
  void Walk(int frames) {
    Input().SetKey(engine::Key::Up, true);
    Step(frames);
    Input().SetKey(engine::Key::Up, false);
    Step(1);
  }
  static int32_t Coins(bool transaction) {
    return ResourceManager::GetResourceCountByType(ResourceType::CURRENCY, transaction);
  }
  int32_t HutOwes() const {
    const auto* cost = Find("HutPlot")->GetComponent<InvestEntityData>();
    return cost->RemainingInvestList().empty() ? 0 : cost->RemainingInvestList().front()->Count;
  }
  glm::vec3 PlayerAt() const { return player_->GetTransform().Position(); }

  engine::SceneObject* player_ = nullptr;
};

// A restart from the pause menu starts the island's session again with the character at the
// island's start, and takes nothing away: the level number stays, what was gathered counts
// once, what was paid into the hut stays paid and the island in play stays the one in play.
TEST_F(PauseMenuTest, RestartIslandStartsOverAtTheIslandsStartKeepingTheProgress) {
  Play();
  const auto* chain = Scene().FindObjectOfType<IslandProgression>();
  ASSERT_NE(chain, nullptr);
  const int32_t island = chain->CurrentIslandIndex();
  const Island* shore = chain->Conditions().at(static_cast<size_t>(island)).Island();
  ASSERT_NE(shore, nullptr);
  const int32_t level = DataManager::PlayerData()->CurrentLevel;
  // Coins gathered as the character gathers them (the main count and the level's mirror), and
  // a part of the hut's price paid.
  ResourceManager::AddResourceByType(ResourceType::CURRENCY, 5, false);
  ResourceManager::AddResourceByType(ResourceType::CURRENCY, 5, true);
  const int32_t coins = Coins(false);
  Find("HutPlot")->GetComponent<InvestEntityData>()->SubtractResource(ResourceType::PLASTIC, 18);
  Walk(40);
  ASSERT_GT(glm::distance(PlayerAt(), shore->StartPosition()), 1.0f) << "the test's premise";

  PressEscape();
  Tap("RestartButton");
  Step(kRestartFrames);

  EXPECT_TRUE(Shown("MainScreen"));
  EXPECT_FALSE(Shown("PausePanel"));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_LT(glm::distance(PlayerAt(), shore->StartPosition()), 0.05f) << "back at the start";
  EXPECT_EQ(DataManager::PlayerData()->CurrentLevel, level) << "a restart is no completion";
  EXPECT_EQ(Coins(false), coins) << "what was gathered counts once";
  EXPECT_EQ(Coins(true), 0);
  EXPECT_EQ(HutOwes(), 12) << "what was paid stays paid";
  EXPECT_EQ(chain->CurrentIslandIndex(), island);
  EXPECT_FALSE(Scene().FindObjectOfType<GameManager>()->PlayerFailed());

  const glm::vec3 start = PlayerAt();
  Walk(30);
  EXPECT_GT(glm::distance(PlayerAt(), start), 1.0f) << "the character is the player's again";
}

// Quit writes the progress exactly as leaving the app does, and the host's loop stops after the
// frame with a clean exit code.
TEST_F(PauseMenuTest, QuitSavesWhatThePlayerDidAndEndsTheLoop) {
  Play();
  Walk(40);
  const glm::vec3 walkedTo = PlayerAt();
  PressEscape();
  ASSERT_FALSE(engine::Application::Current().QuitRequested());
  Tap("QuitButton");

  EXPECT_TRUE(engine::Application::Current().QuitRequested());
  EXPECT_EQ(engine::Application::Current().ExitCode(), 0);
  std::string error;
  const auto saved = DataManager::ReadPlayerPrefsFile(Folder() / "pp.dat", error);
  ASSERT_NE(saved, nullptr) << error;
  EXPECT_LT(glm::distance(saved->PlayerPosition, walkedTo), 0.05f) << "the walk is on disk";
}

// Where the platform has no way out, the menu offers none and its box closes up under Restart.
TEST_F(PauseMenuTest, QuitIsOfferedOnlyWhereThePlatformHasIt) {
  for (const bool canQuit : {true, false}) {
    SCOPED_TRACE(canQuit ? "desktop" : "phone");
    engine::Application::Current().SetCanQuit(canQuit);
    Play();
    PressEscape();
    EXPECT_EQ(Shown("QuitButton"), canQuit);
    const engine::Rect box = Find("PausePanel")
                                 ->GetTransform()
                                 .GetChild(0)
                                 ->GetSceneObject()
                                 .GetComponent<engine::RectTransform>()
                                 ->WorldRect();
    const engine::Rect last = Find(canQuit ? "QuitButton" : "RestartButton")
                                  ->GetComponent<engine::RectTransform>()
                                  ->WorldRect();
    const float margin = last.min.y - box.min.y;
    EXPECT_GT(margin, 0.0f) << "the last button is inside the box";
    EXPECT_LT(margin, last.size.y) << "and no empty row is left under it";
    Scene().Destroy(*Find("StartScene"));
    Scene().Destroy(*Find("Archipelago"));
    Step(1);
    ResetStaticServices();
  }
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y &&
         inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

// Upright on a phone and on its side (or a wide desktop window), drawn: the box is on the screen
// and its four buttons lie in it one under another.
TEST_F(PauseMenuTest, TheMenuFitsUprightAndOnItsSide) {
  for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1280, 720)}) {
    const std::string name = "pause_" + std::to_string(size.x) + "x" + std::to_string(size.y);
    SCOPED_TRACE(name);
    OffscreenShot shot;
    std::string error;
    ASSERT_TRUE(shot.Open(size, error)) << error;
    shot.Draw();
    Play();
    PressEscape();
    ASSERT_TRUE(shot.Read(name));

    const engine::Rect screen{{0.0f, 0.0f}, glm::vec2(size)};
    const engine::Transform& boxObject = *Find("PausePanel")->GetTransform().GetChild(0);
    const auto rectOf = [](const engine::Transform& object) {
      return object.GetSceneObject().GetComponent<engine::RectTransform>()->WorldRect();
    };
    const engine::Rect box = rectOf(boxObject);
    EXPECT_TRUE(Inside(box, screen));
    float above = box.Max().y;
    ASSERT_EQ(boxObject.ChildCount(), 5) << "the title and four buttons";
    for (int i = 1; i < boxObject.ChildCount(); ++i) {
      const engine::Rect rect = rectOf(*boxObject.GetChild(i));
      const std::string button = boxObject.GetChild(i)->GetSceneObject().Name();
      EXPECT_TRUE(Inside(rect, box)) << button;
      EXPECT_LE(rect.Max().y, above) << button << " is below the one before";
      above = rect.min.y;
    }
    Scene().Destroy(*Find("StartScene"));
    Scene().Destroy(*Find("Archipelago"));
    Step(1);
    ResetStaticServices();
  }
}

}  // namespace
