/*
 * Checks how the base data is loaded and prepared, partly through DataManager on the shipped
 * assets and partly by calling PrepareData on tables built by hand. Preparation turns stored lists
 * into keyed lookups and refuses repeated keys. Tests that go through DataManager create a
 * DataTestEnvironment first, since it supplies the engine, the assets and clean global state.
 */
#include <gtest/gtest.h>

#include "Manager/DataTestEnvironment.h"
#include "engine/render/Sprite.h"

namespace {

TEST(BaseDataTest, ShippedAssetsLoadAndPrepareEveryTable) {
  DataTestEnvironment env;
  ASSERT_TRUE(DataManager::Init()) << (env.Log().lines.empty() ? "" : env.Log().lines[0].text);
  ASSERT_NE(DataManager::BaseData(), nullptr);
  const BaseDataScriptableObject& base = *DataManager::BaseDataSO();

  // Every kind can appear as an item, a flight or a counter.
  for (int32_t kind = 0; kind <= 12; ++kind) {
    // Keys 0 to 12 are the full range of ResourceType, NONE included, so even kind 0 needs a view
    // with a sprite. A new kind means raising the bound.
    const auto view = base.ResourceViewData->ResourceViews.find(ResourceType(kind));
    ASSERT_NE(view, base.ResourceViewData->ResourceViews.end()) << kind;
    EXPECT_NE(view->second->Sptrite, nullptr) << kind;
  }
  EXPECT_TRUE(base.ResourceExchangeData->ResourceExchanges.contains(0));
  EXPECT_FALSE(base.PlayerBaseData->DefaultPlayerEquipment.empty());
  EXPECT_FALSE(base.ResourceAvailableAtNewGame.empty());
}

TEST(BaseDataTest, PreparedTablesAreCopiesOfTheStoredAsset) {
  DataTestEnvironment env;
  ASSERT_TRUE(DataManager::Init());
  // The player's equipment is the player's own, not the base data's.
  DataManager::PlayerData()->EquipmentList[0]->Level = 42;
  EXPECT_NE(DataManager::BaseDataSO()->PlayerBaseData->DefaultPlayerEquipment[0].Level, 42);
  DataManager::BaseDataSO()->PlayerBaseData->DefaultPlayerEquipment[0].Level = 99;

  // Reset clears the store but keeps the engine and its asset database. If the prepared table
  // shared memory with the stored asset, the 99 written above would come back from the second
  // Init.
  DataTestEnvironment::Reset();
  ASSERT_TRUE(DataManager::Init());
  EXPECT_NE(DataManager::BaseDataSO()->PlayerBaseData->DefaultPlayerEquipment[0].Level, 99);
}

TEST(BaseDataTest, RepeatedKeysFailThePreparation) {
  std::string error;
  EnemyData enemies;
  enemies.EnemyList = {{1, 2.0f, 3.0f}, {2, 2.0f, 3.0f}};
  EXPECT_TRUE(enemies.PrepareData(error));
  // The lookup holds pointers into EnemyList, so growing the list can move the elements and leave
  // earlier pointers dangling.
  EXPECT_EQ(enemies.Enemies.at(2), &enemies.EnemyList[1]);
  enemies.EnemyList.push_back({1, 0.0f, 0.0f});
  EXPECT_FALSE(enemies.PrepareData(error));
  EXPECT_NE(error.find("EnemyList"), std::string::npos);

  ResourceViewData views;
  // Two default rows have the same key, which is enough for a duplicate.
  views.ResourceViewList.resize(2);
  EXPECT_FALSE(views.PrepareData(error));

  // The key is the pair: the same level under two types is two keys.
  EquipmentViewData equipment;
  equipment.EquipmentViewList = {{EquipmentType::Axe, {{1, nullptr, 1}}},
                                 {EquipmentType::Pick, {{1, nullptr, 2}}}};
  EXPECT_TRUE(equipment.PrepareData(error));
  EXPECT_EQ(equipment.EquipmentViews.at({EquipmentType::Pick, 1})->EquipAnimationState, 2);
  // Pick now lists level 1 twice, so the pair (Pick, 1) repeats.
  equipment.EquipmentViewList[1].EquipmentViewOnLevelList.push_back({1, nullptr, 3});
  EXPECT_FALSE(equipment.PrepareData(error));
}

TEST(BaseDataTest, ABrokenDataAssetStopsTheStartWithAClearLine) {
  DataTestEnvironment env;
  const std::filesystem::path root = env.Folder() / "assets";
  std::filesystem::create_directories(root / "data");
  std::filesystem::create_directories(root / "text");
  DataTestEnvironment::WriteFile(root / "text" / "data.json", "{}");
  DataTestEnvironment::WriteFile(root / "data" / "Data.json", R"({"PlayerSpeed": "fast"})");
  // The root must change before Init, which reads from it.
  engine::Engine::Current().Service<engine::AssetDatabase>().SetRoot(root);

  EXPECT_FALSE(DataManager::Init());
  EXPECT_TRUE(env.Log().Contains("PlayerSpeed"));
  EXPECT_EQ(DataManager::BaseDataSO(), nullptr);
  // A failed start must not leave a progress file behind.
  EXPECT_FALSE(std::filesystem::exists(env.ProgressFile()));
}

}  // namespace
