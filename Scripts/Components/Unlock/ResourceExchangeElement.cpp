#include "Scripts/Components/Unlock/ResourceExchangeElement.h"

#include <string>

#include "Scripts/Components/Storage/StorageBase.h"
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

void ResourceExchangeElement::Init(const PlayerResourceType& resource, StorageBase* storage) {
  _type = resource.Type;
  _storage = storage;
  if (engine::Image* icon = _icon.Get()) icon->SetSprite(GameUtils::ResourceSprite(_type));
  if (engine::Text* needed = _neededText.Get())
    needed->SetText(std::string("/").append(CommonUtils::ToHumanizeString(resource.Count)));
  ShowCount(storage ? storage->GetResourceCount(_type) : 0);
}

void ResourceExchangeElement::SetActive(bool isActive) {
  GetSceneObject().SetActive(isActive);
}

void ResourceExchangeElement::OnUpdate() {
  if (const StorageBase* storage = _storage.Get()) {
    const int32_t count = storage->GetResourceCount(_type);
    if (count != _shownCount) ShowCount(count);
  }
}

void ResourceExchangeElement::ShowCount(int32_t count) {
  _shownCount = count;
  if (engine::Text* text = _countText.Get()) text->SetText(std::to_string(count));
}
