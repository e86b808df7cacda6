#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "Scripts/Entities/Components/GEMPUIEntityButton.h"

namespace engine {
class RawImage;
class Texture;
}  // namespace engine

// A cell of the paged grid: a button with an opened and a closed look, a selection mark for
// each, and either a picture or a turning 3D model clipped to the grid's visible page.
class GEMPUIEntityGridCell : public GEMPUIEntityButton {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void SetOpened(bool opened);
  void SetSelected(bool selected);
  void InstantiateSprite(std::shared_ptr<const engine::Texture> texture);
  // Only a cell without content yet takes one. `mask` (left, bottom, right, top, screen pixels)
  // goes to the model's mesh renderers as "_CustomClipRect".
  void InstantiateObject(const std::string& name, glm::vec4 mask);

  engine::Ref<engine::SceneObject> Opened;
  engine::Ref<engine::SceneObject> Closed;
  engine::Ref<engine::SceneObject> OpenedSelection;
  engine::Ref<engine::SceneObject> ClosedSelection;
  engine::Ref<engine::SceneObject> ObjectPivot;
  engine::Ref<engine::RawImage> ObjectImage;

 protected:
  void AfterBaseInit() override;
  // The renderer property id of "_CustomClipRect", shared by every cell.
  static int32_t CustomClipRectId();

  engine::Ref<engine::SceneObject> _instancedObject;
  static int32_t _customClipRectId;
};
