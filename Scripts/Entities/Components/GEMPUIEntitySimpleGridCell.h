#pragma once

#include <memory>
#include <string>

#include "Scripts/Entities/Components/GEMPUIEntity.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// A cell of the simple grid: a picture, or a turning 3D model under ObjectParent.
class GEMPUIEntitySimpleGridCell : public GEMPUIEntity {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void SetSprite(std::shared_ptr<const engine::Sprite> sprite);
  // Each call adds a model; the cell keeps the last.
  void InstantiateObject(const std::string& name);

  engine::Ref<engine::SceneObject> ObjectParent;
  engine::Ref<engine::Image> ObjectImage;

 protected:
  engine::Ref<engine::SceneObject> _instancedObject;
};
