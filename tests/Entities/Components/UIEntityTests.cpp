/*
 * Drives UI entities through the GEMP message bus and checks the engine components that sit beside
 * them. Each test loads a small JSON scene, emits messages addressed by Entity kind, and reads
 * back the text, image, rect, scale or scroll position. Most results are read straight after the
 * emit, because the handlers run within it; animated fills and tweens need stepped frames first.
 * The entity component and the engine part it drives share one scene object, so a test can leave a
 * part out to see how the handlers cope.
 */
#include <gtest/gtest.h>

#include "Scripts/Entities/Components/GEMPUIEntityImage.h"
#include "Scripts/Entities/Components/GEMPUIEntityText.h"
#include "Scripts/Interfaces/Messages/EntityMessages.h"
#include "Scripts/Interfaces/Messages/FlowMessages.h"
#include "Scripts/Interfaces/Messages/UIMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"
#include "support/PositionCatcher.h"

namespace {

using GEMP::Entity;
using GEMP::Events;

class UIEntityTest : public GameFixture {
 protected:
  // The position tests rest on this size: the canvas centre is (500, 1000) and its top right
  // corner (1000, 2000).
  UIEntityTest() { engine::Screen::Current().SetSize(1000, 2000); }

  // An element on a full-screen canvas with the given entity component and extra components.
  template <class T>
  T& Element(std::string_view entityType, std::string_view kind, std::string_view extra = "") {
    // The pieces are joined as plain text, so extra must be empty or a list of components that
    // ends in a comma. It lands between the RectTransform and the entity component.
    const std::string json = R"({"name": "canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "element", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [100, 50]}}, )" +
                             std::string(extra) + R"({"type": ")" + std::string(entityType) +
                             R"(", "fields": {"Entity": ")" + std::string(kind) +
                             R"(", "ManualStart": false}}]}]})";
    // The canvas is the root, so child 0 is the element. T has to match entityType, since the
    // component found is dereferenced here.
    return *Load(json).GetTransform().GetChild(0)->GetSceneObject().GetComponent<T>();
  }
};

TEST_F(UIEntityTest, TextTakesItsStringAndColour) {
  auto& entity =
      Element<GEMPUIEntityText>("GEMPUIEntityText", "UIResourceCount", R"({"type": "Text"},)");
  GEMP::Emit(UISetText_Message(Entity::UIResourceCount, "42"));
  GEMP::Emit(UISetColor_Message(Entity::UIResourceCount, engine::Color{1, 0, 0, 1}));
  // A message for another kind comes last, so it would overwrite "42" if entities did not check
  // the address.
  GEMP::Emit(UISetText_Message(Entity::UIResourceName, "not mine"));
  const auto* text = entity.GetComponent<engine::Text>();
  EXPECT_EQ(text->GetText(), "42");
  EXPECT_EQ(text->GetColor(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(UIEntityTest, FillStartsAtZeroAndAnimatesOrJumps) {
  auto& entity = Element<GEMPUIEntityImage>("GEMPUIEntityImage", "UIImagePasiveIncomeCircle",
                                            R"({"type": "Image", "fields": {"fillAmount": 0.7}},)");
  // At speed 2 the fill gains 2 per second: 15 frames of 1/60 s are 0.25 s, which gives 0.5, and
  // 15 more reach 1.0.
  entity.FillLerpSpeed = 2.0f;
  const auto* image = entity.GetComponent<engine::Image>();
  EXPECT_EQ(image->FillAmount(), 0.0f) << "initialisation resets the fill";

  // The last argument chooses between animating (false) and jumping (true).
  GEMP::Emit(UIFillAmount_Message(Entity::UIImagePasiveIncomeCircle, 1.0f, false));
  Step(15, 1.0f / 60.0f);
  EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-4f);
  Step(15, 1.0f / 60.0f);
  EXPECT_NEAR(image->FillAmount(), 1.0f, 1e-4f) << "speed 2 takes half a second";

  GEMP::Emit(UIFillAmount_Message(Entity::UIImagePasiveIncomeCircle, 0.25f, true));
  EXPECT_EQ(image->FillAmount(), 0.25f);
  // Frames after a jump show that no earlier animation is still pulling the fill away from 0.25.
  Step(5);
  EXPECT_EQ(image->FillAmount(), 0.25f);
}

TEST_F(UIEntityTest, ImageSpriteByObjectOrNameAndNativeSize) {
  auto& entity =
      Element<GEMPUIEntityImage>("GEMPUIEntityImage", "UIResourceImage", R"({"type": "Image"},)");
  const auto* image = entity.GetComponent<engine::Image>();
  GEMP::Emit(UISetSprite_Message(Entity::UIResourceImage, std::string("WhiteSquare")));
  ASSERT_TRUE(image->GetSprite());
  // The element starts at 100 x 50, so a size of 32 x 32 can only come from the sprite.
  GEMP::Emit(UISetNativeSize_Message(Entity::UIResourceImage));
  EXPECT_EQ(entity.GetComponent<engine::RectTransform>()->Size(), glm::vec2(32, 32));

  // A sprite passed as an object is compared by pointer: the image has to hold this very instance,
  // not an equal one.
  auto given = std::make_shared<const engine::Sprite>("given", glm::ivec2(8, 8));
  GEMP::Emit(UISetSprite_Message(Entity::UIResourceImage, given));
  EXPECT_EQ(image->GetSprite(), given);
  GEMP::Emit(UISetSprite_Message(Entity::UIResourceImage, std::string("NoSuchSprite")));
  EXPECT_FALSE(image->GetSprite()) << "an unknown name leaves the image without a sprite";
}

TEST_F(UIEntityTest, MissingPartsMakeHandlersDoNothing) {
  // No Image and no ScaleTween is added here, so each of the three messages reaches a handler
  // whose target part is absent.
  auto& entity = Element<GEMPUIEntityImage>("GEMPUIEntityImage", "UIResourceImage");
  GEMP::Emit(UIFillAmount_Message(Entity::UIResourceImage, 1.0f, true));
  GEMP::Emit(UITween_Message(Entity::UIResourceImage, true));
  GEMP::Emit(UISetSprite_Message(Entity::UIResourceImage, std::string("WhiteSquare")));
  Step(2);
  EXPECT_TRUE(entity.IsInited());
}

TEST_F(UIEntityTest, TweenPlaysAndResets) {
  auto& entity = Element<GEMPUIEntity>(
      "GEMPUIEntity", "UIButtonClosePanel",
      R"({"type": "ScaleTween", "fields": {"from": [1, 1, 1], "to": [2, 2, 2], "duration": 0.5}},)");
  GEMP::Emit(UITween_Message(Entity::UIButtonClosePanel, true));
  // The tween lasts 0.5 s; the 40 is the limit on the wait. Playing back to the start is not
  // awaited below: the scale is 1 again right after the second message, with no frame between.
  StepUntil([&] { return entity.GetTransform().LocalScale() == glm::vec3(2); }, 40);
  GEMP::Emit(UITween_Message(Entity::UIButtonClosePanel, false));
  EXPECT_EQ(entity.GetTransform().LocalScale(), glm::vec3(1));
}

TEST_F(UIEntityTest, PositionIsTheScreenPositionBothWays) {
  auto& entity = Element<GEMPUIEntity>("GEMPUIEntity", "UIButtonClosePanel");
  GEMP::Emit(UISetPosition_Message(Entity::UIButtonClosePanel, {300, 400, 0}));
  // The catcher has to exist before the request, since the answer is sent during that emit. The
  // request names the event that carries the answer, and that event fills caught.end.
  PositionCatcher caught;
  GEMP::Emit(EntityThrowUIPositionEvent_Message(Entity::UIButtonClosePanel,
                                                Events::SetTutorialHintEndPosition));
  EXPECT_EQ(caught.end, glm::vec3(300, 400, 0));
  EXPECT_EQ(entity.GetTransform().Position(), glm::vec3(300, 400, 0));
}

TEST_F(UIEntityTest, MousePositionPutsTheUpperAnchorUnderThePointer) {
  auto& entity = Element<GEMPUIEntity>("GEMPUIEntity", "UIButtonClosePanel");
  auto* rect = entity.GetComponent<engine::RectTransform>();
  // Both anchors sit in the top right corner, so the anchored position is measured from (1000,
  // 2000) and differs clearly from the screen position.
  rect->SetAnchorMin({1, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 0.5f});
  engine::Screen::Current().SetPointerPosition({250, 500});
  GEMP::Emit(UISetMousePosition_Message(Entity::UIButtonClosePanel));
  // Canvas 1000 x 2000 with its pivot at the centre, anchor at the top right corner.
  EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(250 - 500 - 1000 + 500, 500 - 1000 - 2000 + 1000));
  // The anchored position above works out as (-750, -1500); added to the anchor at (1000, 2000) it
  // gives the pointer's (250, 500).
  EXPECT_EQ(glm::vec2(entity.GetTransform().Position()), glm::vec2(250, 500));
}

TEST_F(UIEntityTest, ScrollToElementUsesItsIndexAmongTheContentsChildren) {
  engine::SceneObject& view = Load(R"({"name": "view", "components": [{"type": "Canvas"}],
    "children": [{"name": "scroll", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
      {"type": "ScrollRect", "fields": {"content": {"ref": "content"}, "vertical": true}}],
      "children": [{"name": "content", "id": "content", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [100, 500], "pivot": [0.5, 1]}}],
        "children": [
          {"name": "row0", "components": [{"type": "RectTransform"}]},
          {"name": "row1", "components": [{"type": "RectTransform"}]},
          {"name": "row2", "components": [{"type": "RectTransform"}]},
          {"name": "row3", "components": [{"type": "RectTransform"}]},
          {"name": "row4", "components": [{"type": "RectTransform"},
            {"type": "GEMPUIEntity", "fields": {"Entity": "UIResourceElement", "ManualStart": false}}]}
        ]}]}]})");
  auto* scroll = view.GetComponentInChildren<engine::ScrollRect>();
  // Only row4 carries an entity, so this search can find no other row.
  auto* row = view.GetComponentInChildren<GEMPUIEntity>();
  ASSERT_TRUE(scroll && row);
  // Index 4 of 5: 1 - 4/5 = 0.2, below 0.4, so one more row down: 0.0.
  EntityMessage addressed(Entity::UIResourceElement, Events::UIEntityScrollToElement);
  GEMP::Emit(addressed);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);

  // Back to the top first, so that a scroll caused by the unaddressed message would show.
  scroll->SetVerticalNormalizedPosition(1.0f);
  UIEntityScrollToElement_Message unaddressed;
  GEMP::Emit(Events::UIEntityScrollToElement, &unaddressed);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f) << "needs an entity record";

  // At index 1 the result is 1 - 1/5 = 0.8. That is not below 0.4, so no extra row is taken off.
  // The index is read at the time of the message, as the row moved after loading.
  row->GetTransform().SetSiblingIndex(1);
  GEMP::Emit(addressed);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.8f, 1e-4f);
}

}  // namespace
