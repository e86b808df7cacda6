/*
 * Drives the bubble widgets through their public calls and checks the texts, colours, pictures and
 * visibility that result. Make builds a bubble from a named template, while the layout and
 * change-button cases load small scenes from inline JSON whose ids fill the component's reference
 * fields. Where a need's colour depends on what is held, the ledger is set before the bubble is
 * updated. The last case covers a template override that must fail to load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/UI/Bubbles/ChangerBubbleUI.h"
#include "Scripts/UI/Bubbles/QuestBubbleUI.h"
#include "Scripts/UI/Bubbles/ResourceBubbleUI.h"
#include "Scripts/UI/Bubbles/ResourceChangeButtonUI.h"
#include "Scripts/UI/Bubbles/ResourcePopUp.h"
#include "UI/Bubbles/BubbleFixture.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Templates.h"

namespace {

using R = ResourceType;

class BubbleWidgetTest : public BubbleFixture {
 protected:
  // The component is looked up on the template's root object, so Bubble has to sit there and not
  // on a child.
  template <class Bubble>
  Bubble& Make(const std::string& templateName) {
    engine::SceneObject* root = Templates().Instantiate(templateName);
    EXPECT_NE(root, nullptr) << templateName;
    // EXPECT_NE only records the failure, and ASSERT cannot be used in a function that returns a
    // value; the throw ends the test before root is dereferenced.
    if (!root) throw LoadFailed(templateName);
    Step();
    return *root->GetComponent<Bubble>();
  }
};

TEST_F(BubbleWidgetTest, AQuestBubbleShowsEachNeedInItsColourHidesSpareSlotsAndShowsTheReward) {
  Hold(R::WOOD, 5);
  Hold(R::GLASS, 0);
  QuestBubbleUI& bubble = Make<QuestBubbleUI>("QuestBubble");
  // Slots 0 to 2 are indexed below, so a wrong slot count has to end the test here.
  ASSERT_EQ(bubble.NeedResourceTextList.size(), 3u);

  // Holding 5 of the 5 needed is the boundary and counts as enough; 0 of 2000 does not. Counts are
  // shortened from the thousands on: 2000 reads "2K" and the reward of 1500 reads "1.5K".
  const std::vector<PlayerResourceType> needs{{R::WOOD, 5}, {R::GLASS, 2000}};
  bubble.UpdateBubbleInfo(needs, {R::CURRENCY, 1500}, false);
  const struct {
    const char* text;
    const engine::Sprite* sprite;
    engine::Color color;
  } want[] = {{"5", SpriteOf(R::WOOD), Has()}, {"2K", SpriteOf(R::GLASS), NotEnough()}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Shown(bubble.NeedResourceTextList[i]));
    EXPECT_EQ(bubble.NeedResourceTextList[i]->GetText(), want[i].text);
    EXPECT_EQ(bubble.NeedResourceTextList[i]->GetColor(), want[i].color);
    // Sprites are compared by address: the widget must show the very object that the view data
    // holds.
    EXPECT_EQ(PictureOf(bubble.NeedResourceImageList[i]), want[i].sprite);
  }
  EXPECT_FALSE(Shown(bubble.NeedResourceTextList[2])) << "a third slot the quest does not fill";
  EXPECT_EQ(PictureOf(bubble.RewardResourceImage), SpriteOf(R::CURRENCY));
  EXPECT_EQ(bubble.RewardResourceText->GetText(), "1.5K");

  // A quest that asks for one thing less hides the slot it no longer fills.
  bubble.UpdateBubbleInfo(std::vector<PlayerResourceType>{{R::GLASS, 1}}, {R::WOOD, 1}, false);
  EXPECT_TRUE(Shown(bubble.NeedResourceTextList[0]));
  EXPECT_FALSE(Shown(bubble.NeedResourceTextList[1]));

  // Hide and SetActive work on CanvasParent's own flag, which ActiveSelf reads regardless of the
  // objects above it.
  bubble.Hide();
  EXPECT_FALSE(bubble.CanvasParent->ActiveSelf());
  bubble.SetActive(true);
  EXPECT_TRUE(bubble.CanvasParent->ActiveSelf());
}

// Wires HorizontalLayout to a known child component, so that the tests can watch its enabled flag
// from frame to frame.
class QuestBubbleLayoutTest : public BubbleWidgetTest {
 protected:
  // A quest bubble whose layout stand-in is a component that only has to be switched.
  QuestBubbleUI& WithLayout() {
    // The "ref" is filled from the component whose "id" is "layout", here on the child Row. No
    // other field is given, and the updates below pass an empty need list.
    engine::SceneObject& root = Load(R"({"name": "Giver", "components": [
        {"type": "QuestBubbleUI", "fields": {"HorizontalLayout": {"ref": "layout"}}}],
      "children": [{"name": "Row", "components": [{"type": "ScaleTween", "id": "layout"}]}]})");
    Step();
    return *root.GetComponent<QuestBubbleUI>();
  }
};

TEST_F(QuestBubbleLayoutTest, UpdatingTheLayoutSwitchesItOffForOneFrame) {
  QuestBubbleUI& bubble = WithLayout();
  bubble.UpdateBubbleInfo({}, {R::WOOD, 1}, false);
  EXPECT_TRUE(bubble.HorizontalLayout->Enabled()) << "without updateLayout it is left alone";

  // The switch-off has to happen within the call itself; the return is checked two steps later, so
  // the test does not pin the exact frame.
  bubble.UpdateBubbleInfo({}, {R::WOOD, 1}, true);
  EXPECT_FALSE(bubble.HorizontalLayout->Enabled());
  Step(2);
  EXPECT_TRUE(bubble.HorizontalLayout->Enabled());
}

TEST_F(QuestBubbleLayoutTest, ABubbleSwitchedOffMidwayGetsItsLayoutBack) {
  QuestBubbleUI& bubble = WithLayout();
  bubble.UpdateBubbleInfo({}, {R::WOOD, 1}, true);
  // No step has run since the update, so the layout is still off when the bubble goes inactive.
  // Switching it on again therefore cannot depend on the bubble getting another active frame.
  bubble.GetSceneObject().SetActive(false);
  Step(2);
  EXPECT_TRUE(bubble.HorizontalLayout->Enabled())
      << "the frame it waited for never comes; the layout must not stay off for good";
}

TEST_F(BubbleWidgetTest, AResourceBubbleShowsTheKindAndHidesItsPicture) {
  ResourceBubbleUI& bubble = Make<ResourceBubbleUI>("ResourceBubble");
  bubble.UpdateBubbleInfo(R::ECO_POINT);
  EXPECT_EQ(PictureOf(bubble.ResourceImage), SpriteOf(R::ECO_POINT));
  bubble.Hide();
  EXPECT_FALSE(Shown(bubble.ResourceImage));
  bubble.SetActive(true);
  EXPECT_TRUE(Shown(bubble.ResourceImage));
}

TEST_F(BubbleWidgetTest, AChangerBubbleShowsCostAndRewardKinds) {
  ChangerBubbleUI& bubble = Make<ChangerBubbleUI>("ChangerBubble");
  // Cost and reward are different kinds, so a bubble that swapped its two pictures would fail.
  bubble.UpdateBubbleInfo(R::TRASH_PLASTIC, R::PLASTIC, true);
  EXPECT_EQ(PictureOf(bubble.CostResourceImage), SpriteOf(R::TRASH_PLASTIC));
  EXPECT_EQ(PictureOf(bubble.RewardResourceImage), SpriteOf(R::PLASTIC));
  bubble.SetActive(false);
  EXPECT_FALSE(Shown(bubble.CostResourceImage));
  EXPECT_FALSE(Shown(bubble.RewardResourceImage));
}

TEST_F(BubbleWidgetTest, AChangeButtonShowsBothAmountsAndColoursTheCost) {
  // The four widgets live on child objects and reach the button component only through its
  // reference fields.
  engine::SceneObject& root = Load(R"({"name": "Offer", "components": [
      {"type": "ResourceChangeButtonUI", "fields": {
        "NeedResourceImage": {"ref": "needIcon"}, "NeedResourceText": {"ref": "need"},
        "RewardResourceImage": {"ref": "rewardIcon"}, "RewardResourceText": {"ref": "reward"}}}],
    "children": [
      {"name": "NeedIcon", "components": [{"type": "Image", "id": "needIcon"}]},
      {"name": "Need", "components": [{"type": "Text", "id": "need"}]},
      {"name": "RewardIcon", "components": [{"type": "Image", "id": "rewardIcon"}]},
      {"name": "Reward", "components": [{"type": "Text", "id": "reward"}]}]})");
  auto& button = *root.GetComponent<ResourceChangeButtonUI>();
  // The caller hands in both pictures and the cost colour, so this test needs no ledger set up:
  // the cost shows NotEnough because it was told to. 2500000 shortens to "2.5M", while 40 stays as
  // it is.
  button.UpdateData({R::METAL, 2500000}, Views().ResourceViews.at(R::METAL)->Sptrite,
                    {R::CURRENCY, 40}, Views().ResourceViews.at(R::CURRENCY)->Sptrite, NotEnough());
  EXPECT_EQ(button.NeedResourceText->GetText(), "2.5M");
  EXPECT_EQ(button.NeedResourceText->GetColor(), NotEnough());
  EXPECT_EQ(button.RewardResourceText->GetText(), "40");
  EXPECT_EQ(PictureOf(button.NeedResourceImage), SpriteOf(R::METAL));
  EXPECT_EQ(PictureOf(button.RewardResourceImage), SpriteOf(R::CURRENCY));
  button.SetActive(false);
  EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(BubbleWidgetTest, APopUpShowsPlusTheShortCountAndPops) {
  ResourcePopUp& popUp = Make<ResourcePopUp>("ResourcePopUp");
  engine::Animator& animator = *popUp.Animator;
  EXPECT_TRUE(animator.IsInState("Idle"));

  // Init sets the kind and the count that Activate() without an argument then shows, here 1500 as
  // "+1.5K". Activate(7) below shows its own number instead.
  popUp.Init(PlayerResourceType{R::CURRENCY, 1500});
  EXPECT_EQ(PictureOf(popUp.ResourceImage), SpriteOf(R::CURRENCY));
  popUp.Activate();
  EXPECT_EQ(popUp.DropingText->GetText(), "+1.5K");
  // The text is already right when Activate returns; the animator's state is looked at after a
  // frame has run.
  Step();
  EXPECT_TRUE(animator.IsInState("Pop"));
  EXPECT_TRUE(Shown(popUp.DropingText)) << "the pop shows what it holds";

  // The first pop is still playing at this point, so this also covers a new count arriving in the
  // middle of one.
  popUp.Activate(7);
  EXPECT_EQ(popUp.DropingText->GetText(), "+7");
  // Waits for the state instead of counting the frames of the clip, so the test does not depend on
  // its exact length.
  StepUntil([&] { return animator.IsInState("Idle"); }, 120);
  EXPECT_FALSE(Shown(popUp.DropingText)) << "and hides it once it has popped";
}

TEST_F(BubbleWidgetTest, APictureTheBubbleNamesThatDoesNotExistIsOneLoadErrorNamingFileAndObject) {
  // The count is taken first because the log may already hold lines; exactly one more is expected,
  // which also makes back() the right line to read.
  const size_t before = Log().lines.size();
  // The whole object is refused: the result is null, not a bubble with a blank picture.
  EXPECT_EQ(TryLoad(R"({"template": "QuestBubble", "fields": {
      "rewardIcon": {"sprite": "ResourceMISSING"}}})"),
            nullptr);
  ASSERT_EQ(Log().lines.size(), before + 1);
  const std::string& line = Log().lines.back().text;
  // The JSON is passed as a string, so "inline" stands where a file name would; the other two are
  // the template and the missing picture.
  EXPECT_NE(line.find("inline"), std::string::npos) << line;
  EXPECT_NE(line.find("QuestBubble"), std::string::npos) << line;
  EXPECT_NE(line.find("ResourceMISSING"), std::string::npos) << line;
}

}  // namespace
