/*
 * Turns one accepted touch into a single collection, crediting the character before the model is
 * hidden and the colliders go off.
 */
#include "Scripts/Components/InteractableArea/ResourceItem.h"

#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

void ResourceItem::Fields(engine::FieldVisitor& v) {
  InteractableAreaBase::Fields(v);
  v.Field("Item", Item);
  v.Field("_resourceType", _resourceType);
  v.Field("_resourceCount", _resourceCount);
  v.Field("_collectVfx", _collectVfx);
}

void ResourceItem::OnCreate() {
  if (_resourceType == ResourceType::NONE)
    LogSystem::Log("ResourceItem on " + GetSceneObject().Name() +
                       " names no _resourceType; collecting it gives nothing",
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
}

bool ResourceItem::TryInteract() {
  if (!InteractableAreaBase::TryInteract()) return false;
  // An item of type NONE credits nothing but still runs the steps below, so it vanishes like any
  // other.
  if (_resourceType != ResourceType::NONE)
    EntityMediator()->Collect(PlayerResourceType(_resourceType, _resourceCount));
  if (engine::SceneObject* item = Item.Get()) item->SetActive(false);
  if (engine::ParticleSystem* vfx = _collectVfx.Get()) vfx->Play();
  // Nothing in this class switches the colliders on again, so the item cannot be touched a second
  // time.
  SetActiveAllColliders(false);
  return true;
}
