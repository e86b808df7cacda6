/*
 * Sends the cost kind to one image and the reward kind to the other through BubbleResourceView.
 * SetActive switches the canvas object named by CanvasParent, not this component's own reference
 * to its object, and does nothing when that reference is empty.
 */
#include "Scripts/UI/Bubbles/ChangerBubbleUI.h"

#include "Scripts/UI/Bubbles/BubbleResourceView.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void ChangerBubbleUI::Fields(engine::FieldVisitor& v) {
  v.Field("CanvasParent", CanvasParent);
  v.Field("RewardResourceImage", RewardResourceImage);
  v.Field("CostResourceImage", CostResourceImage);
}

void ChangerBubbleUI::UpdateBubbleInfo(ResourceType costType, ResourceType rewardType, bool) {
  BubbleResourceView::ShowSprite(CostResourceImage.Get(), costType);
  BubbleResourceView::ShowSprite(RewardResourceImage.Get(), rewardType);
}

void ChangerBubbleUI::SetActive(bool isActive) {
  if (engine::SceneObject* canvas = CanvasParent.Get()) canvas->SetActive(isActive);
}
