/*
 * Switches a grid cell's looks and selection marks, and gives it a picture or a model as content.
 * The grid supplies the content first and initialises the cell afterwards, which sets it closed
 * and unselected; opening and selecting therefore have to follow initialisation.
 */
#include "Scripts/Entities/Components/GEMPUIEntityGridCell.h"

#include "Scripts/Entities/Components/CellContent.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PropertyId.h"
#include "engine/ui/RawImage.h"

namespace {

void ShowIf(const engine::Ref<engine::SceneObject>& object, bool shown) {
  // A reference that was left unset is skipped, so a cell may lack some of these parts.
  if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

int32_t GEMPUIEntityGridCell::_customClipRectId = -1;

void GEMPUIEntityGridCell::Fields(engine::FieldVisitor& v) {
  GEMPUIEntityButton::Fields(v);
  v.Field("Opened", Opened);
  v.Field("Closed", Closed);
  v.Field("OpenedSelection", OpenedSelection);
  v.Field("ClosedSelection", ClosedSelection);
  v.Field("ObjectPivot", ObjectPivot);
  v.Field("ObjectImage", ObjectImage);
}

void GEMPUIEntityGridCell::AfterBaseInit() {
  GEMPUIEntityButton::AfterBaseInit();
  SetSelected(false);
  SetOpened(false);
  CustomClipRectId();
}

// Resolved on first use: the grid gives a cell its model before it initialises the cell.
int32_t GEMPUIEntityGridCell::CustomClipRectId() {
  // The value -1 marks the id as not looked up yet; later calls reuse the stored one.
  if (_customClipRectId == -1) _customClipRectId = engine::PropertyId::FromName("_CustomClipRect");
  return _customClipRectId;
}

void GEMPUIEntityGridCell::SetOpened(bool opened) {
  ShowIf(Opened, opened);
  ShowIf(Closed, !opened);
}

void GEMPUIEntityGridCell::SetSelected(bool selected) {
  ShowIf(OpenedSelection, selected);
  ShowIf(ClosedSelection, selected);
}

void GEMPUIEntityGridCell::InstantiateSprite(std::shared_ptr<const engine::Texture> texture) {
  if (ObjectImage) ObjectImage->SetTexture(std::move(texture));
}

void GEMPUIEntityGridCell::InstantiateObject(const std::string& name, glm::vec4 mask) {
  // A second call does nothing while the first content exists.
  if (_instancedObject) return;
  // Without a pivot the content goes directly under the cell.
  engine::SceneObject& parent = ObjectPivot ? *ObjectPivot : GetSceneObject();
  engine::SceneObject* content =
      CreateCellContent(name, parent, "GEMPUIEntityGridCell", GetSceneObject());
  if (!content) return;
  _instancedObject = content;
  engine::MaterialPropertyBlock block;
  for (engine::MeshRenderer* renderer : content->GetComponentsInChildren<engine::MeshRenderer>()) {
    // Starting from the renderer's current block keeps the properties already set on it when the
    // block is written back with the clip rectangle.
    renderer->GetPropertyBlock(block);
    block.SetVector(CustomClipRectId(), mask);
    renderer->SetPropertyBlock(block);
  }
}
