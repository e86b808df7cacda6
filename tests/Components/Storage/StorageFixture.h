#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Scripts/Components/Storage/ItemResource.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/Data/BaseDataTables.h"
#include "Scripts/Manager/Data/SaveRecords.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "engine/assets/Template.h"
#include "support/GameFixture.h"

inline void PrintTo(ResourceType type, std::ostream* os) {
  *os << ItemResource::KindName(type);
}

// Storage tests on the game fixture, with models of their own whatever the shipped data holds:
// WOOD, METAL, TRASH, TRASH_PLASTIC and CURRENCY get an object named "<KIND> model"; GLASS has
// none.
class StorageFixture : public GameFixture {
 protected:
  using Kinds = std::vector<ResourceType>;

  StorageFixture() { GiveModels(); }

  // Again after the store was loaded anew, which replaces the base data.
  static void GiveModels() {
    for (const ResourceType kind : {ResourceType::WOOD, ResourceType::METAL, ResourceType::TRASH,
                                    ResourceType::TRASH_PLASTIC, ResourceType::CURRENCY}) {
      std::string error;
      std::shared_ptr<const engine::Template> model = engine::Template::Parse(
          R"({"name": ")" + ItemResource::KindName(kind) + R"( model"})", error);
      ASSERT_TRUE(model) << error;
      DataManager::BaseDataSO()->ResourceViewData->ResourceViews.at(kind)->Prefab = model;
    }
    DataManager::BaseDataSO()->ResourceViewData->ResourceViews.at(ResourceType::GLASS)->Prefab =
        nullptr;
  }

  // A "Tray" with a storage of this type, hash and fields (JSON members after the hash) and a
  // representer of `cells` cells one unit apart along x.
  engine::SceneObject& Tray(const std::string& type, const std::string& hash, int cells,
                            const std::string& fields = R"("Capacity": 3)",
                            const std::string& representer = "StorageRepresenter") {
    std::string json = R"({"name": "Tray", "components": [{"type": ")";
    json += type;
    json += R"(", "fields": {"Hash": ")";
    json += hash;
    json += R"(", )";
    json += fields;
    json += R"(, "_storageRepresenter": {"ref": "view"}}},
        {"type": ")";
    json += representer;
    json += R"(", "id": "view", "fields": {"CellList": )";
    json += CellRefs(cells);
    json += R"(}}], "children": )";
    json += CellChildren(cells);
    json += "}";
    return Load(json);
  }

  // [{"ref": "c0"}, ...] for the cells of CellChildren.
  static std::string CellRefs(int cells) {
    std::string refs = "[";
    for (int i = 0; i < cells; ++i) {
      if (i) refs += ", ";
      refs += R"({"ref": "c)";
      refs += std::to_string(i);
      refs += R"("})";
    }
    refs += "]";
    return refs;
  }
  // Objects "Cell<i>" with ids "c<i>" at (i, 0, 0).
  static std::string CellChildren(int cells) {
    std::string children = "[";
    for (int i = 0; i < cells; ++i) {
      const std::string n = std::to_string(i);
      if (i) children += ", ";
      children += R"({"name": "Cell)";
      children += n;
      children += R"(", "id": "c)";
      children += n;
      children += R"(", "transform": {"position": [)";
      children += n;
      children += ", 0, 0]}}";
    }
    children += "]";
    return children;
  }

  static StorageBase& StorageOf(engine::SceneObject& object) {
    return *object.GetComponent<StorageBase>();
  }

  static void Add(StorageBase& storage, const Kinds& kinds) {
    for (const ResourceType kind : kinds)
      storage.AddResource({std::make_shared<ItemResource>(kind)});
  }

  static Kinds KindsOf(const StorageBase& storage) {
    Kinds kinds;
    for (const StorageBase::InventoryItem& item : storage.CurrentResourceList)
      kinds.push_back(item.Type());
    return kinds;
  }

  static std::vector<std::string> ModelNames(const StorageBase& storage) {
    std::vector<std::string> names;
    for (const StorageBase::InventoryItem& item : storage.CurrentResourceList)
      names.push_back(item.Item->Transform()->GetSceneObject().Name());
    return names;
  }

  static PlayerPrefsDataObject& Record() { return *DataManager::PlayerData(); }

  // The saved kinds of hash; fails the test when the hash is not listed.
  static Kinds Saved(const std::string& hash) {
    const auto record = Record().StoredResourceList.Find(hash);
    EXPECT_TRUE(record) << hash << " is not in the progress record";
    return record ? record->ResourceList : Kinds{};
  }

  // Writes the progress file, forgets the store and reads it back, as a restart does.
  void Restart() {
    ASSERT_TRUE(DataManager::SavePlayerPrefs());
    DataManager::ResetForTests();
    ASSERT_TRUE(DataManager::Init());
    GiveModels();
  }

  size_t LinesWith(const std::string& fragment) {
    size_t count = 0;
    for (const auto& line : Log().lines)
      if (line.text.find(fragment) != std::string::npos) ++count;
    return count;
  }
};
