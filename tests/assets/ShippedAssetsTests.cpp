#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "Scripts/GameComponents.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/Data/BaseDataTables.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/SceneFixture.h"

namespace {

namespace fs = std::filesystem;

// Loads one asset by name; false when it does not load (the loader logged why).
using Loader = std::function<bool(const std::string& name)>;

// Every file under the shipped asset root goes through the loader the game would use, so a
// broken asset fails here rather than when a player reaches it.
class ShippedAssetsTest : public SceneFixture {
 protected:
  ShippedAssetsTest() {
    RegisterGameComponents(Registry());
    // Templates are built under an inactive holder: every field, reference and asset is set and
    // checked, but no component hook runs outside the game it was written for.
    holder_ = &Scene().CreateObject("Holder");
    holder_->SetActive(false);
    kinds_[KindOf<engine::Template>()] = [this](const std::string& name) {
      return Templates().Instantiate(name, holder_) != nullptr;
    };
    AddKind<engine::AnimatorController>();
    AddKind<engine::AudioClip>();
    AddKind<engine::AudioMixer>();
    AddKind<engine::Material>();
    AddKind<engine::Mesh>();
    AddKind<engine::Sprite>();
    AddKind<engine::TextAsset>();
    AddKind<engine::Texture>();
    // Each data asset has a record type of its own; the file's name says which.
    AddTable<BaseDataScriptableObject>("Data");
    AddTable<CollectableResourceData>("CollectableResourceData");
    AddTable<ResourceExchangeData>("ResourceExchangeData");
    AddTable<DroppingResourceData>("DroppingResourceData");
    AddTable<ResourceViewData>("ResourceViewData");
    AddTable<EnemyData>("EnemyData");
    AddTable<PlayerBaseData>("PlayerBaseData");
    AddTable<CrystalProgressionViewData>("CrystalProgressionViewData");
    AddTable<EquipmentViewData>("EquipmentViewData");
  }

  // The loader for a file below the root and the asset name it goes by; null when none reads it.
  const Loader* LoaderOf(const fs::path& relative, std::string& name) const {
    const std::string folder = relative.begin()->string();
    const fs::path inFolder = relative.lexically_relative(folder);
    name = (inFolder.parent_path() / inFolder.stem()).generic_string();
    if (folder == kDataFolder) {
      const auto table = dataTables_.find(name);
      return table == dataTables_.end() ? nullptr : &table->second;
    }
    const auto kind = kinds_.find({folder, relative.extension().string()});
    return kind == kinds_.end() ? nullptr : &kind->second;
  }

 private:
  static constexpr std::string_view kDataFolder = DataAsset<EnemyData>::kAssetFolder;

  // Folder and extension.
  template <class T>
  static std::pair<std::string, std::string> KindOf() {
    return {std::string(T::kAssetFolder), std::string(T::kAssetExtension)};
  }
  template <class T>
  Loader LoaderFor() {
    return [this](const std::string& name) { return Assets().Load<T>(name) != nullptr; };
  }
  template <class T>
  void AddKind() {
    kinds_[KindOf<T>()] = LoaderFor<T>();
  }
  template <class T>
  void AddTable(const std::string& name) {
    dataTables_[name] = LoaderFor<T>();
  }

  engine::SceneObject* holder_ = nullptr;
  std::map<std::pair<std::string, std::string>, Loader> kinds_;
  // Data assets by name.
  std::map<std::string, Loader> dataTables_;
};

TEST_F(ShippedAssetsTest, EveryShippedAssetLoadsThroughItsLoader) {
  const fs::path root = Assets().Root();
  size_t loaded = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = entry.path().lexically_relative(root);
    SCOPED_TRACE(relative.string());
    std::string name;
    const Loader* load = LoaderOf(relative, name);
    if (!load) {
      ADD_FAILURE() << "no loader reads this file: a misplaced asset, or a kind this test lacks";
      continue;
    }
    Log().lines.clear();
    // Loaded, and without a warning either.
    const bool loads = (*load)(name);
    EXPECT_TRUE(loads && Log().lines.empty())
        << (Log().lines.empty() ? "did not load and said nothing" : Log().lines.front().text);
    ++loaded;
  }
  EXPECT_GT(loaded, 0u) << "no assets found under " << root;
}

}  // namespace
