/*
 * Checks two listeners that follow the kind of resource an area moves: a sign with a count, an
 * icon and a bubble, and an updater that styles an outline. Build() loads the area, its storage
 * and both listeners as one object tree and steps once, so the first checks see a settled state.
 * The tests then add items or call SetHandleResource() and compare the widgets with the base data.
 * That data has to be altered before Build(), since the listeners take their first look from it
 * there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Components/Storage/StorageFixture.h"
#include "Scripts/Components/Storage/InputOutputStorageRepresent.h"
#include "engine/render/Outline.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using W = ResourceType;

// A tray area moving WOOD with a storage of ten, its sign (the sign's widgets sit in the
// bubble, the sign itself beside it) and an outlined model the updater looks after.
class StorageListenerTest : public StorageFixture {
 protected:
  void Build(bool showMaxSize, bool hideOnEmpty) {
    std::string json = R"({"name": "Area", "id": "area", "components": [
        {"type": "InputOutputStorageRepresent", "fields": {"_thisStorage": {"ref": "tray"}}},
        {"type": "HandleResourceIniter", "fields": {"_handleResource": "WOOD"}},
        {"type": "StorageBase", "id": "tray", "fields": {"Capacity": 10}}],
      "children": [
        {"name": "Sign", "components": [{"type": "UIStorageRepresenter", "fields": {
          "Text": {"ref": "text"}, "Image": {"ref": "image"}, "_representor": {"ref": "area"},
          "_bubbleParent": {"ref": "bubble"}, "_showMaxSize": )";
    // Spelled out because std::to_string would turn the flag into 1 or 0, which is a number in
    // JSON and not a boolean.
    json += showMaxSize ? "true" : "false";
    json += R"(, "_hideOnEmpty": )";
    json += hideOnEmpty ? "true" : "false";
    json += R"(}}]},
        {"name": "Bubble", "id": "bubble", "children": [
          {"name": "Count", "components": [{"type": "Text", "id": "text"}]},
          {"name": "Icon", "components": [{"type": "Image", "id": "image"}]}]},
        {"name": "Model", "components": [
          {"type": "ResourceOutlineUpdater"},
          {"type": "MeshRenderer", "fields": {"mesh": "Cube"}}],
         "children": [{"name": "Rim", "components": [
           {"type": "MeshRenderer", "fields": {"mesh": "Cube"}}, {"type": "Outline"}]}]}]})";
    Load(json);
    Step();
  }

  // The storage sits on the area object itself, beside the component that refers to it.
  StorageBase& Tray() { return StorageOf(*Find("Area")); }
  InputOutputStorageRepresent& Area() {
    return *Find("Area")->GetComponent<InputOutputStorageRepresent>();
  }
  std::string Count() { return Find("Count")->GetComponent<engine::Text>()->GetText(); }
  // A bare pointer for comparing identity; the image keeps the sprite alive. It is null when the
  // image has no sprite.
  const engine::Sprite* Icon() {
    return Find("Icon")->GetComponent<engine::Image>()->GetSprite().get();
  }
  // The outline is on a child of the object with the updater, so the updater has to reach below
  // its own object.
  engine::Outline& Rim() { return *Find("Rim")->GetComponent<engine::Outline>(); }
  // Gives write access to the entry in the base data itself, not to a copy, so a sprite set here
  // is the one the sign will find.
  static ResourceView& ResourceViewOf(ResourceType type) {
    return *DataManager::BaseDataSO()->ResourceViewData->ResourceViews.at(type);
  }
  static const ResourceOutline& OutlineOf(ResourceType type) {
    return *DataManager::BaseDataSO()->ResourceViewData->ResourceOutlines.at(type);
  }
};

TEST_F(StorageListenerTest, TheSignShowsTheCountTheKindsSpriteAndTheBubbleOnlyWhenNotEmpty) {
  struct Case {
    bool showMaxSize;
    bool hideOnEmpty;
    std::string emptyText;
    std::string threeText;
    bool bubbleWhenEmpty;
  };
  // The two flags change together: the first case shows the capacity and keeps the bubble when
  // empty, the second shows the bare count and hides it.
  const std::vector<Case> cases = {
      {true, false, "0/10", "3/10", true},
      {false, true, "0", "3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.showMaxSize ? "with the capacity" : "the count alone");
    // Sprites of their own, so that one kind's sprite cannot pass for another's.
    ResourceViewOf(W::WOOD).Sptrite = Assets().Load<engine::Sprite>("JoystickBase");
    ResourceViewOf(W::METAL).Sptrite = Assets().Load<engine::Sprite>("JoystickHandle");
    Build(c.showMaxSize, c.hideOnEmpty);
    EXPECT_EQ(Count(), c.emptyText);
    EXPECT_EQ(Find("Bubble")->ActiveSelf(), c.bubbleWhenEmpty);
    EXPECT_EQ(Icon(), ResourceViewOf(W::WOOD).Sptrite.get());
    // The METAL counts too, though the area moves WOOD: the sign must say 3, where counting the
    // handled kind alone would give 2.
    Add(Tray(), {W::WOOD, W::WOOD, W::METAL});
    Step();
    EXPECT_EQ(Count(), c.threeText);
    EXPECT_TRUE(Find("Bubble")->ActiveSelf());
    // The stored items stay as they are, so an icon that changes now follows the area's kind and
    // not the storage's contents.
    Area().SetHandleResource(W::METAL);
    Step();
    EXPECT_EQ(Icon(), ResourceViewOf(W::METAL).Sptrite.get());
    // The next case builds objects with the same names, so these must be gone before Find() looks
    // for them again.
    Scene().Destroy(*Find("Area"));
    Step();
  }
}

TEST_F(StorageListenerTest, OutlinesTakeTheLookOfTheKindTheAreaMoves) {
  // Distinct looks, so that a kind's outline cannot pass for another's.
  auto& outlines = DataManager::BaseDataSO()->ResourceViewData->ResourceOutlines;
  // Edits the shared entry in place and before Build(), so the updater meets these looks from its
  // first update.
  outlines.at(W::WOOD)->Color = engine::Color{0.5f, 0.25f, 0.0f, 1.0f};
  outlines.at(W::WOOD)->OutlineWidth = 0.05f;
  outlines.at(W::METAL)->Color = engine::Color{0.0f, 0.0f, 1.0f, 1.0f};
  outlines.at(W::METAL)->OutlineWidth = 0.08f;
  // No kind is set by hand here: the WOOD look must come from the initer alone, although its
  // announcement is already over when the updater appears.
  Build(false, false);
  // The initer on the area ran before the updater below it was created.
  EXPECT_EQ(Rim().GetColor(), OutlineOf(W::WOOD).Color);
  EXPECT_EQ(Rim().Width(), OutlineOf(W::WOOD).OutlineWidth);

  // There is no Step() before the checks, so the outline has to change within this call; an
  // updater that waited for the next frame would fail.
  Area().SetHandleResource(W::METAL);
  EXPECT_EQ(Rim().GetColor(), OutlineOf(W::METAL).Color);
  EXPECT_EQ(Rim().Width(), OutlineOf(W::METAL).OutlineWidth);
}

}  // namespace
