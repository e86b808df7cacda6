#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/Messages/AllMessages.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/System/GEMP.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/GameFixture.h"

// What the flow tells the rest of the game, in order: loading progress, screen switches behind
// the curtain and analytics requests.
class FlowProbe : public virtual IUpdateLoadingProgress,
                  public virtual IEntityAnimatorSetTriger,
                  public virtual IEntitySetActive,
                  public virtual ILoadingComplete,
                  public virtual IAnalyticsSend {
 public:
  struct Analytics {
    AnalyticsType type;
    std::optional<int32_t> level;
    std::optional<int32_t> all;
    std::optional<int32_t> earned;
    friend bool operator==(const Analytics&, const Analytics&) = default;
  };

  FlowProbe() { GEMP::AddAllInterfaceListeners(this); }
  ~FlowProbe() override { GEMP::RemoveAllInterfaceListeners(this); }
  FlowProbe(const FlowProbe&) = delete;
  FlowProbe& operator=(const FlowProbe&) = delete;

  void I_UpdateLoadingProgress(Payload* data) override {
    progress.push_back(As<UpdateLoadingProgress_Message>(data)->Progress);
  }
  void I_EntityAnimatorSetTriger(Payload* data) override {
    screens.push_back("trigger " + As<EntityAnimatorSetTriger_Message>(data)->TrigerName);
  }
  void I_EntitySetActive(Payload* data) override {
    auto* m = As<EntitySetActive_Message>(data);
    screens.push_back((m->Active ? "show " : "hide ") + std::string(GEMP::NameOf(m->Entity)));
  }
  void I_LoadingComplete(Payload*) override {
    screens.push_back("LoadingComplete");
    loadingCompleteFrame = engine::Time::FrameCount();
  }
  void I_AnalyticsSend(Payload* data) override {
    auto* m = As<AnalyticsSend_Message>(data);
    analytics.push_back({m->Type, m->LevelNumber, m->AllResourceCount, m->EarnedResourceCount});
  }

  void Clear() {
    progress.clear();
    screens.clear();
    analytics.clear();
  }

  std::vector<float> progress;
  std::vector<std::string> screens;
  std::vector<Analytics> analytics;
  int64_t loadingCompleteFrame = -1;
};

// The real start scene on the real assets, with a data folder of the test's own; the start
// scene loads the store itself.
class FlowScene : public GameFixture {
 protected:
  // Title screen, data, ledger, audio, tutorial, five managers, analytics, ten stages, then the
  // curtain's close (0.5 s) and the 1.5 s wait before the level is reported started.
  static constexpr int kLoadedFrames = 200;

  FlowScene() : GameFixture(Store::Empty) {}

  engine::SceneObject& Start() {
    engine::SceneObject* root = Templates().Instantiate("StartScene");
    if (!root) throw LoadFailed("the start scene did not load");
    return *root;
  }
  // The start scene played until the level's main screen shows; its character. The level is the
  // one the game opens ("Archipelago", the chain of islands) or, for tests of single machines,
  // "Playground": every kind of machine within a few steps of the start.
  engine::SceneObject& LoadIsland(std::string_view level = "Playground") {
    Start();
    Step(1);
    PlayLevels(level, level);
    Step(kLoadedFrames - 1);
    if (!Shown("MainScreen")) {
      ADD_FAILURE() << "the main screen did not show";
      throw LoadFailed("the main screen did not show");
    }
    engine::SceneObject* player = Find("Player");
    if (!player) {
      ADD_FAILURE() << "the island has no Player";
      throw LoadFailed("the island has no Player");
    }
    return *player;
  }
  // Points the base data's tutorial level and its first normal level at these templates; in the
  // first frame, before the level stage reads them.
  void PlayLevels(std::string_view tutorial, std::string_view normal) {
    BaseDataScriptableObject* data = DataManager::BaseDataSO();
    if (!data) throw LoadFailed("the base data did not load in the first frame");
    data->TutorialLevel = LevelTemplate(tutorial);
    data->LevelInfoList.at(0).Prefab = LevelTemplate(normal);
  }
  static std::shared_ptr<const engine::Template> LevelTemplate(std::string_view name) {
    auto& assets = engine::Engine::Current().Service<engine::AssetDatabase>();
    auto loaded = assets.Load<engine::Template>(std::string(name));
    if (!loaded) throw LoadFailed(std::string("no level template ").append(name));
    return loaded;
  }
  // A progress record already on disk, as a returning player has it.
  static void SaveProgress(int32_t tutorialLevel, int32_t currentLevel) {
    DataManager::Init();
    DataManager::PlayerData()->TutorialLevel = tutorialLevel;
    DataManager::PlayerData()->CurrentLevel = currentLevel;
    DataManager::SavePlayerPrefs();
    DataManager::ResetForTests();
  }
  bool Shown(std::string_view name) const {
    engine::SceneObject* object = Find(name);
    return object && object->ActiveInHierarchy();
  }
};
