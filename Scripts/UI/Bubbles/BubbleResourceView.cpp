/*
 * Fills a bubble's picture and count widgets from a resource type and an amount. ShowNeed combines
 * the two and tints the text with the colour NeedColorOf picks by asking ResourceManager whether
 * the amount is held.
 */
#include "Scripts/UI/Bubbles/BubbleResourceView.h"

#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/Utils/CommonUtils.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Null when there is no base data or it carries no view data, so callers must check.
const ResourceViewData* ViewData() {
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  return base ? base->ResourceViewData.get() : nullptr;
}

}  // namespace

engine::Color BubbleResourceView::NeedColorOf(const PlayerResourceType& entry) {
  const ResourceViewData* data = ViewData();
  // Without view data the result is a default-constructed colour, whatever the player holds.
  if (!data) return {};
  return ResourceManager::HasResourceByType(entry.Type, entry.Count, false)
             ? data->HasResourceTextColor
             : data->NotEnoughtResourceTextColor;
}

void BubbleResourceView::ShowSprite(engine::Image* image, ResourceType kind) {
  if (image) image->SetSprite(GameUtils::ResourceSprite(kind));
}

void BubbleResourceView::ShowCount(engine::Text* text, int32_t count) {
  if (text) text->SetText(CommonUtils::ToStringHumanize(count));
}

void BubbleResourceView::ShowNeed(engine::Image* image, engine::Text* text,
                                  const PlayerResourceType& entry) {
  ShowSprite(image, entry.Type);
  ShowCount(text, entry.Count);
  // The ledger is consulted only when there is a text to tint.
  if (text) text->SetColor(NeedColorOf(entry));
}
