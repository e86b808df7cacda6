/*
 * Builds a grid's cells from a template chosen by an earlier message. The init message loads and
 * keeps the template; each fill message destroys the old cell objects, then instantiates one child
 * per name and keeps a reference to its cell component.
 */
#include "Scripts/Entities/Components/GEMPUIEntitySimpleGrid.h"

#include "Scripts/Entities/Components/GEMPUIEntitySimpleGridCell.h"
#include "Scripts/Entities/Components/NamedAsset.h"
#include "Scripts/Interfaces/Messages/UIMessages.h"
#include "engine/assets/Templates.h"
#include "engine/core/Scene.h"

void GEMPUIEntitySimpleGrid::I_UISimpleGridInit(Payload* data) {
  if (auto* m = Addressed<UISimpleGridInit_Message>(data))
    _cellPrefab = LoadNamedTemplate(m->CellPrefab, "GEMPUIEntitySimpleGrid", GetSceneObject());
}

void GEMPUIEntitySimpleGrid::I_UISimpleGridFill(Payload* data) {
  auto* m = Addressed<UISimpleGridFill_Message>(data);
  // Without a loaded template the fill is dropped whole, so the cells already shown stay.
  if (!m || !_cellPrefab) return;
  for (const auto& cell : _cells)
    if (cell) GetSceneObject().GetScene().Destroy(cell->GetSceneObject());
  _cells.clear();
  auto& templates = engine::Engine::Current().Service<engine::Templates>();
  for (const std::string& name : m->ObjectNames) {
    engine::SceneObject* created = templates.Instantiate(*_cellPrefab, "cell", &GetSceneObject());
    auto* cell = created ? created->GetComponent<GEMPUIEntitySimpleGridCell>() : nullptr;
    if (!cell) continue;
    cell->InstantiateObject(name);
    _cells.emplace_back(cell);
  }
}
