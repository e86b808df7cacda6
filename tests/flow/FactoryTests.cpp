/*
 * Sends creation requests through GEMP to a factory object that stands alone in the scene, and
 * checks what comes back. The answer is written into the request itself, so each test reads the
 * OUT_ field as soon as Emit returns, without stepping a frame. Templates come from the base data,
 * which a test may overwrite first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/Manager/FabricManger.h"
#include "engine/assets/Template.h"
#include "flow/FlowScene.h"

namespace {

using Behavior = CreateMan_Message::BehaviorType;
using LevelType = CreateLevelPrefab_Message::LevelType;

// A parse error is reported with its message but does not end the test; the caller then gets the
// null result.
std::shared_ptr<const engine::Template> Parsed(std::string_view json) {
  std::string error;
  auto parsed = engine::Template::Parse(json, error);
  EXPECT_TRUE(parsed) << error;
  return parsed;
}

// The factory on its own, with the base data of the real assets.
class FactoryTest : public FlowScene {
 protected:
  FactoryTest() {
    factory = &Load(R"({"name": "Factory", "components": [{"type": "FabricManger"}]})");
    DataManager::Init();
  }
  // A reference to the shared base data, not a copy: what a test assigns here is what the factory
  // reads on the next request.
  static BaseDataScriptableObject& Base() { return *DataManager::BaseDataSO(); }

  engine::SceneObject* factory = nullptr;
};

TEST_F(FactoryTest, AManStandsUnderTheFactoryWithOneModelAtItsFeet) {
  Base().ResidentBase = Parsed(R"({"name": "Resident"})");
  Base().CustomerBase = Parsed(R"({"name": "Customer"})");
  // The model's own offset (3, 0, 1) is deliberately not zero, so the zero local position checked
  // below proves that the factory resets it. With a single entry in the list, the choice of model
  // is fixed.
  Base().CustomerModelList = {Parsed(R"({"name": "Model", "transform": {"position": [3, 0, 1]}})")};
  for (const Behavior behavior : {Behavior::Resident, Behavior::Customer}) {
    CreateMan_Message request(nullptr, {2.0f, 0.0f, 5.0f}, behavior);
    GEMP::Emit(request);
    engine::SceneObject* man = request.OUT_Gameobject.Get();
    ASSERT_NE(man, nullptr);
    EXPECT_EQ(man->Name(), behavior == Behavior::Resident ? "Resident" : "Customer");
    EXPECT_EQ(man->Parent(), factory);
    EXPECT_EQ(man->GetTransform().Position(), glm::vec3(2.0f, 0.0f, 5.0f));
    ASSERT_EQ(man->GetTransform().ChildCount(), 1);
    EXPECT_EQ(man->GetTransform().GetChild(0)->LocalPosition(), glm::vec3(0.0f));
  }
}

TEST_F(FactoryTest, ALevelComesFromTheBaseDataAtTheOrigin) {
  struct Case {
    LevelType type;
    int32_t index;
    const char* name;
  };
  for (const Case& c :
       {Case{LevelType::Tutorial, 0, "Archipelago"}, Case{LevelType::Normal, 0, "Archipelago"}}) {
    CreateLevelPrefab_Message request;
    request.Type = c.type;
    request.LevelIndex = c.index;
    GEMP::Emit(request);
    ASSERT_TRUE(request.OUT_LevelGameobject) << c.name;
    EXPECT_EQ(request.OUT_LevelGameobject->Name(), c.name);
    EXPECT_EQ(request.OUT_LevelGameobject->GetTransform().Position(), glm::vec3(0.0f));
  }
}

// Content errors stop the request with a logged line instead of handing back nothing quietly.
TEST_F(FactoryTest, MissingContentIsLoggedAndLeavesTheAnswerEmpty) {
  CreateLevelPrefab_Message outside;
  outside.Type = LevelType::Normal;
  outside.LevelIndex = 5;
  GEMP::Emit(outside);
  EXPECT_FALSE(outside.OUT_LevelGameobject);
  EXPECT_TRUE(Log().Contains("no template for the level"));

  // No ResidentBase is assigned in this test, unlike the one that creates men.
  CreateMan_Message man(nullptr, {}, Behavior::Resident);
  GEMP::Emit(man);
  EXPECT_FALSE(man.OUT_Gameobject);
  EXPECT_TRUE(Log().Contains("no template for a man"));

  // Bare events carry no request to fill in; the test passes if the handlers return without
  // crashing.
  GEMP::Emit(GEMP::Events::CreateLevelPrefab);
  GEMP::Emit(GEMP::Events::CreateMan);
}

}  // namespace
