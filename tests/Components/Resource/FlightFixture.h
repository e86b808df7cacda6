#pragma once

#include <memory>
#include <string>

#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/DataManager.h"
#include "engine/assets/Template.h"
#include "support/GameFixture.h"

// The game with its factory in the scene and a small model for flights of a kind, whatever the
// shipped resource views hold. Models are named "<kind>Model" so a test can find them.
class FlightFixture : public GameFixture {
 protected:
  FlightFixture() { Load(R"({"name": "Factory", "components": [{"type": "FabricManger"}]})"); }

  static ResourceViewData& Views() { return *DataManager::BaseDataSO()->ResourceViewData; }

  static void GiveModel(ResourceType kind, const std::string& name) {
    std::string error;
    std::shared_ptr<const engine::Template> model =
        engine::Template::Parse(R"({"name": ")" + name + R"("})", error);
    ASSERT_TRUE(model) << error;
    Views().ResourceViews.at(kind)->Prefab = model;
  }

  // Sets the three scales of the resource view data to values that cannot be mistaken.
  static void DistinctScales() {
    Views().CreatedResourceStartScale = 0.2f;
    Views().CreatedResourceEndScale = 1.5f;
    Views().DisappearResourceEndScale = 0.05f;
  }

  engine::SceneObject& Target(glm::vec3 at) {
    engine::SceneObject& target = Scene().CreateObject("Target");
    target.GetTransform().SetPosition(at);
    return target;
  }
};
