/*
 * Puts a kind's sprite on one image and shows or hides the bubble through that image's scene
 * object, so an empty image reference leaves SetActive with nothing to do.
 */
#include "Scripts/UI/Bubbles/ResourceBubbleUI.h"

#include "Scripts/UI/Bubbles/BubbleResourceView.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void ResourceBubbleUI::Fields(engine::FieldVisitor& v) {
  v.Field("ResourceImage", ResourceImage);
}

void ResourceBubbleUI::UpdateBubbleInfo(ResourceType kind) {
  BubbleResourceView::ShowSprite(ResourceImage.Get(), kind);
}

void ResourceBubbleUI::SetActive(bool isActive) {
  if (engine::Image* image = ResourceImage.Get()) image->GetSceneObject().SetActive(isActive);
}
