#pragma once

#include <cstdint>

#include "Scripts/Components/InteractableArea/InteractableAreaBase.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

// A resource lying about: the first character to touch it with a fitting tool collects it,
// the model goes, the pick-up effect plays and the area stays busy for good.
class ResourceItem : public InteractableAreaBase {
 public:
  // The visible object.
  engine::Ref<engine::SceneObject> Item;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  bool TryInteract() override;

 private:
  ResourceType _resourceType = ResourceType::NONE;
  int32_t _resourceCount = 0;
  engine::Ref<engine::ParticleSystem> _collectVfx;
};
