/*
 * Writes one exchange offer into two images and two texts. The sprites come ready from the caller,
 * so only the Count of each resource is read here and its Type plays no part. Each widget is
 * checked on its own, so a missing one does not stop the others.
 */
#include "Scripts/UI/Bubbles/ResourceChangeButtonUI.h"

#include <utility>

#include "Scripts/UI/Bubbles/BubbleResourceView.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ResourceChangeButtonUI::Fields(engine::FieldVisitor& v) {
  v.Field("NeedResourceImage", NeedResourceImage);
  v.Field("NeedResourceText", NeedResourceText);
  v.Field("RewardResourceImage", RewardResourceImage);
  v.Field("RewardResourceText", RewardResourceText);
}

void ResourceChangeButtonUI::UpdateData(const PlayerResourceType& needResource,
                                        std::shared_ptr<const engine::Sprite> needResourceSprite,
                                        const PlayerResourceType& rewardResource,
                                        std::shared_ptr<const engine::Sprite> rewardResourceSprite,
                                        const engine::Color& textColor) {
  // The sprite pointers are by-value parameters that nothing reads afterwards, so they can be
  // moved on.
  if (engine::Image* image = NeedResourceImage.Get())
    image->SetSprite(std::move(needResourceSprite));
  if (engine::Image* image = RewardResourceImage.Get())
    image->SetSprite(std::move(rewardResourceSprite));
  BubbleResourceView::ShowCount(NeedResourceText.Get(), needResource.Count);
  BubbleResourceView::ShowCount(RewardResourceText.Get(), rewardResource.Count);
  // The colour goes to the cost text alone; the reward text keeps its own.
  if (engine::Text* text = NeedResourceText.Get()) text->SetColor(textColor);
}

void ResourceChangeButtonUI::SetActive(bool isActive) {
  GetSceneObject().SetActive(isActive);
}
