/*
 * Fills one grid cell with either a sprite or a created object. Both targets are references set
 * through the fields, and a cell without an image ignores sprites.
 */
#include "Scripts/Entities/Components/GEMPUIEntitySimpleGridCell.h"

#include "Scripts/Entities/Components/CellContent.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/ui/Image.h"

void GEMPUIEntitySimpleGridCell::Fields(engine::FieldVisitor& v) {
  GEMPUIEntity::Fields(v);
  v.Field("ObjectParent", ObjectParent);
  v.Field("ObjectImage", ObjectImage);
}

void GEMPUIEntitySimpleGridCell::SetSprite(std::shared_ptr<const engine::Sprite> sprite) {
  if (ObjectImage) ObjectImage->SetSprite(std::move(sprite));
}

void GEMPUIEntitySimpleGridCell::InstantiateObject(const std::string& name) {
  // With no ObjectParent set, the content hangs directly under the cell.
  engine::SceneObject& parent = ObjectParent ? *ObjectParent : GetSceneObject();
  if (engine::SceneObject* content =
          CreateCellContent(name, parent, "GEMPUIEntitySimpleGridCell", GetSceneObject()))
    _instancedObject = content;
}
