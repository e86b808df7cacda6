#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Entities/Components/GEMPUIEntity.h"

namespace engine {
class RectTransform;
class ScrollSnap;
class Template;
}  // namespace engine

class BaseDataEntity;
class GEMPUIEntityGridCell;

// A paged grid of cells, one per element of the base data, MaxElementsOnPage to a page, with a
// dot per page when there is more than one. UIGridInit names the page, cell and dot templates;
// UIGridFill replaces the cells; a click on a cell, or UIGridSelectCell, selects it.
class GEMPUIEntityGrid : public GEMPUIEntity,
                         public virtual IUIGridInit,
                         public virtual IUIGridFill,
                         public virtual IUIGridSetOpened,
                         public virtual IUIGridSelectCell,
                         public virtual IUIGridScrollEnabled {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void I_UIGridInit(Payload* data) override;
  void I_UIGridFill(Payload* data) override;
  void I_UIGridSetOpened(Payload* data) override;
  void I_UIGridSelectCell(Payload* data) override;
  void I_UIGridScrollEnabled(Payload* data) override;

  // The cell of that id, or null.
  GEMPUIEntityGridCell* Cell(int32_t id) const;
  GEMPUIEntityGridCell* SelectedCell() const { return _lastClickedCell.Get(); }
  size_t PageCount() const { return _pages.size(); }
  size_t DotCount() const { return _dots.size(); }
  // The page a cell was put on (the index of its page), or -1.
  int PageOf(int32_t id) const;
  glm::vec4 Mask() const { return _mask; }

  std::shared_ptr<const engine::Template> PagePrefab;
  std::shared_ptr<const engine::Template> CellPrefab;
  std::shared_ptr<const engine::Template> DotPrefab;
  // Cells per page; 0 puts every cell on one page. More than the limit is refused at load: a
  // page that size is no page, and the page count would overflow.
  static constexpr int32_t kMaxElementsOnPageLimit = 1000;
  int32_t MaxElementsOnPage = 0;
  GEMP::Entity CellsEvent{};
  // The cells' kind by name; when it names a kind it replaces CellsEvent at initialisation.
  std::string CellsStringEvent;

 protected:
  void AfterBaseInit() override;

  engine::Ref<engine::ScrollSnap> _scrollSnapRect;
  engine::Ref<engine::SceneObject> _content;
  std::map<int32_t, engine::Ref<GEMPUIEntityGridCell>> _cells;
  std::vector<engine::Ref<engine::SceneObject>> _pages;
  std::vector<engine::Ref<engine::SceneObject>> _dots;
  engine::Ref<GEMPUIEntityGridCell> _lastClickedCell;
  engine::Ref<engine::RectTransform> rectTransform;
  glm::vec4 _mask{0.0f};

 private:
  void Clear();
  void AddElements(const std::vector<std::shared_ptr<BaseDataEntity>>& elements);
  void AddCell(const BaseDataEntity& element, int index);
  void SelectCell(int32_t id);
  engine::SceneObject* Create(const engine::Template& prefab, std::string_view what,
                              engine::SceneObject* parent);
};
