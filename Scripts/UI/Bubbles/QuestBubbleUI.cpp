/*
 * Fills the need slots and the reward from a quest's data, then may start a routine that turns the
 * layout group off and, a frame later, on again. The _rearranging flag ties the update, the
 * routine and OnDisable together: one restart runs at a time, and whichever of the last two comes
 * first ends it.
 */
#include "Scripts/UI/Bubbles/QuestBubbleUI.h"

#include "Scripts/UI/Bubbles/BubbleResourceView.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void QuestBubbleUI::Fields(engine::FieldVisitor& v) {
  v.Field("CanvasParent", CanvasParent);
  v.Field("NeedResourceImageList", NeedResourceImageList);
  v.Field("NeedResourceTextList", NeedResourceTextList);
  v.Field("RewardResourceImage", RewardResourceImage);
  v.Field("RewardResourceText", RewardResourceText);
  v.Field("HorizontalLayout", HorizontalLayout);
}

void QuestBubbleUI::SetActive(bool isActive) {
  if (engine::SceneObject* canvas = CanvasParent.Get()) canvas->SetActive(isActive);
}

void QuestBubbleUI::UpdateBubbleInfo(std::span<const PlayerResourceType> neededResources,
                                     const PlayerResourceType& rewardResources, bool updateLayout) {
  // The text list sets the number of slots. With 3 texts and 2 needs, slots 0 and 1 are filled and
  // slot 2 is hidden; needs beyond the last text are not shown.
  for (size_t i = 0; i < NeedResourceTextList.size(); ++i) {
    engine::Text* text = NeedResourceTextList[i].Get();
    if (!text) continue;
    const bool shown = i < neededResources.size();
    text->GetSceneObject().SetActive(shown);
    if (!shown) continue;
    engine::Image* image =
        i < NeedResourceImageList.size() ? NeedResourceImageList[i].Get() : nullptr;
    BubbleResourceView::ShowNeed(image, text, neededResources[i]);
  }
  BubbleResourceView::ShowSprite(RewardResourceImage.Get(), rewardResources.Type);
  BubbleResourceView::ShowCount(RewardResourceText.Get(), rewardResources.Count);
  if (updateLayout && HorizontalLayout && !_rearranging && IsActiveAndEnabled())
    StartRoutine(RearrangeLayout());
}

void QuestBubbleUI::OnDisable() {
  // The routine stops with the bubble; a layout left off would never arrange the slots again.
  EndRearranging();
}

engine::Routine QuestBubbleUI::RearrangeLayout() {
  _rearranging = true;
  HorizontalLayout->SetEnabled(false);
  co_await engine::NextFrame();
  EndRearranging();
}

void QuestBubbleUI::EndRearranging() {
  // The flag makes a call without a running restart harmless, such as OnDisable on a bubble at
  // rest.
  if (!_rearranging) return;
  _rearranging = false;
  if (engine::Component* layout = HorizontalLayout.Get()) layout->SetEnabled(true);
}
