/*
 * Builds one row per entry of the remaining cost when the component starts, and binds each row to
 * its entry and to the storage. Bound rows go into a map by resource type, which SetActive and Row
 * then use, so both find nothing before OnStart has run. Last, the panel's own scale is corrected
 * for that of the configured parent.
 */
#include "Scripts/Components/Unlock/UnlockProgressViewResource.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Components/Unlock/ResourceExchangeElement.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

UnlockProgressViewResource::~UnlockProgressViewResource() = default;

void UnlockProgressViewResource::Fields(engine::FieldVisitor& v) {
  v.Field("_parent", _parent);
  v.Field("InvestEntityData", InvestEntityData);
  v.Field("Storage", Storage);
  v.Field("ResourceExchangeElementParent", ResourceExchangeElementParent);
  v.Field("ExchangeElement", ExchangeElement);
}

void UnlockProgressViewResource::OnStart() {
  ::InvestEntityData* invest = InvestEntityData.Get();
  engine::SceneObject* rows = ResourceExchangeElementParent.Get();
  // ExchangeElement is dereferenced in the loop below, so a missing setting ends the start here
  // and leaves the map empty.
  if (!invest || !rows || !ExchangeElement) {
    LogSystem::LogMissingSetting("UnlockProgressViewResource", GetSceneObject().Name(),
                                 "InvestEntityData, ResourceExchangeElementParent or "
                                 "ExchangeElement");
    return;
  }
  _defaultNeadedResource = invest->Data->RemainingInvestList;
  auto& templates = engine::Engine::Current().Service<engine::Templates>();
  for (const auto& entry : _defaultNeadedResource) {
    engine::SceneObject* row = templates.Instantiate(*ExchangeElement, "ExchangeElement", rows);
    if (!row || !entry) continue;
    row->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    row->GetTransform().SetLocalScale(glm::vec3(1.0f));
    // glm::quat takes w first, so this is the identity rotation.
    row->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* element = row->GetComponent<ResourceExchangeElement>();
    if (!element || invest->LeftInvestCountIsEmpty()) continue;
    element->Init(entry, Storage.Get());
    // Only rows that were initialised are entered; a second entry of the same type would replace
    // the first in the map.
    _resourceExchangeElements[entry->Type] = element;
  }
  if (const engine::SceneObject* parent = _parent.Get()) {
    const glm::vec3 parentScale = parent->GetTransform().LossyScale();
    engine::Transform& own = GetTransform();
    // Divides per axis: under a parent of world scale 2, a local scale of 1 becomes 0.5, and 2 *
    // 0.5 gives size 1 again.
    own.SetLocalScale(own.LocalScale() / parentScale);
  }
}

void UnlockProgressViewResource::SetActive(bool isActive) {
  for (const auto& [type, row] : _resourceExchangeElements)
    if (ResourceExchangeElement* element = row.Get()) element->SetActive(isActive);
}

ResourceExchangeElement* UnlockProgressViewResource::Row(ResourceType type) const {
  const auto found = _resourceExchangeElements.find(type);
  // Null means either that the type has no row or that its row no longer exists.
  return found == _resourceExchangeElements.end() ? nullptr : found->second.Get();
}
