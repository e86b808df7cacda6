/*
 * Supplies the expected values and state checks for the bubble tests. Pictures and need colours
 * are read from the loaded ResourceViewData rather than written as literals, so expectation and
 * widget share one source. Hold prepares the ledger before a bubble is updated, and Shown and
 * PictureOf then look at the result.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/Data/BaseDataTables.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"

// Bubbles read the shipped resource view data: each kind's picture and the two need colours.
class BubbleFixture : public GameFixture {
 protected:
  static const ResourceViewData& Views() { return *DataManager::BaseDataSO()->ResourceViewData; }
  static const engine::Sprite* SpriteOf(ResourceType kind) {
    return Views().ResourceViews.at(kind)->Sptrite.get();
  }
  static engine::Color Has() { return Views().HasResourceTextColor; }
  static engine::Color NotEnough() { return Views().NotEnoughtResourceTextColor; }

  // The ledger's main count of the kind set to exactly count.
  static void Hold(ResourceType kind, int32_t count) {
    // Adding the difference turns an add into a set: a ledger at 8 asked to hold 5 receives -3.
    ResourceManager::AddResourceByType(
        kind, count - ResourceManager::GetResourceCountByType(kind, false), false);
  }

  // An empty reference also reads as hidden, so a false result alone does not prove that the
  // widget exists.
  template <class Widget>
  static bool Shown(const engine::Ref<Widget>& widget) {
    return widget && widget->GetSceneObject().ActiveInHierarchy();
  }
  static const engine::Sprite* PictureOf(const engine::Ref<engine::Image>& image) {
    return image ? image->GetSprite().get() : nullptr;
  }
};
