/*
 * Shows held against needed for one kind and keeps the texts current by polling. Init picks the
 * source of the held count, storage or ledger, and writes both numbers; OnUpdate then compares
 * fresh values with the last ones shown and rewrites a text only when its number differs.
 */
#include "Scripts/Components/Unlock/ResourceExchangeElement.h"

#include <algorithm>
#include <string>

#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/Utils/CommonUtils.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ResourceExchangeElement::~ResourceExchangeElement() = default;

void ResourceExchangeElement::Fields(engine::FieldVisitor& v) {
  v.Field("_icon", _icon);
  v.Field("_countText", _countText);
  v.Field("_neededText", _neededText);
}

void ResourceExchangeElement::Init(std::shared_ptr<const PlayerResourceType> resource,
                                   StorageBase* storage) {
  // Without a resource the row keeps its former content, and a row never filled stays idle because
  // OnUpdate returns while _needed is null.
  if (!resource) return;
  _type = resource->Type;
  _needed = std::move(resource);
  _storage = storage;
  // Decided once here, so a storage that disappears later makes the row show 0 rather than switch
  // to the ledger.
  _followsLedger = storage == nullptr;
  if (engine::Image* icon = _icon.Get()) icon->SetSprite(GameUtils::ResourceSprite(_type));
  ShowNeeded(_needed->Count);
  ShowCount(HeldCount());
}

void ResourceExchangeElement::SetActive(bool isActive) {
  GetSceneObject().SetActive(isActive);
}

void ResourceExchangeElement::OnUpdate() {
  if (!_needed) return;
  if (const int32_t held = HeldCount(); held != _shownCount) ShowCount(held);
  if (!_followsLedger) return;
  // The row shares ownership of the entry, so its count can still be read after the investment has
  // dropped it from its list. An entry paid down to -2 shows as "/0".
  if (const int32_t needed = std::max(_needed->Count, 0); needed != _shownNeeded)
    ShowNeeded(needed);
}

int32_t ResourceExchangeElement::HeldCount() const {
  if (_followsLedger) return ResourceManager::GetResourceCountByType(_type, false);
  const StorageBase* storage = _storage.Get();
  return storage ? storage->GetResourceCount(_type) : 0;
}

void ResourceExchangeElement::ShowCount(int32_t count) {
  _shownCount = count;
  if (engine::Text* text = _countText.Get()) text->SetText(std::to_string(count));
}

void ResourceExchangeElement::ShowNeeded(int32_t count) {
  _shownNeeded = count;
  if (engine::Text* needed = _neededText.Get())
    needed->SetText(std::string("/").append(CommonUtils::ToHumanizeString(count)));
}
