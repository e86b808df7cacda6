/*
 * Turns a list of data records into selectable cells spread over pages. UIGridInit has to come
 * first, since it loads the three templates and measures the clip mask; a fill without them logs
 * an error and leaves the current cells alone. A fill clears the old cells, pages and dots, then
 * creates the pages before the cells, because a cell is placed only on a page that exists. The map
 * from record id to cell serves clicks, selection and opening alike, so an id without a cell is
 * ignored.
 */
#include "Scripts/Entities/Components/GEMPUIEntityGrid.h"

#include <algorithm>

#include "Scripts/Entities/Components/GEMPUIEntityGridCell.h"
#include "Scripts/Entities/Components/NamedAsset.h"
#include "Scripts/Interfaces/Messages/UIMessages.h"
#include "Scripts/Manager/Data/BaseDataRecords.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/Utils/CommonUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Templates.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"

namespace {

// Children of the object that are not on their way out.
int LiveChildren(const engine::SceneObject& object) {
  // A destroyed object lasts until the frame ends, so counting it would push new cells to too high
  // an index.
  const auto& children = object.GetTransform().Children();
  return static_cast<int>(std::count_if(children.begin(), children.end(), [](const auto* child) {
    return !child->GetSceneObject().DestroyPending();
  }));
}

// Empty references are skipped. The list is emptied at once, so a page on its way out is not
// filled again.
void DestroyAll(std::vector<engine::Ref<engine::SceneObject>>& objects) {
  for (const auto& object : objects)
    if (object) object->GetScene().Destroy(*object);
  objects.clear();
}

}  // namespace

void GEMPUIEntityGrid::Fields(engine::FieldVisitor& v) {
  GEMPUIEntity::Fields(v);
  v.Field("MaxElementsOnPage", MaxElementsOnPage, [this] {
    // An empty string accepts the value, other text says why it is refused: 0 and 1000 pass, -1
    // and 1001 do not.
    return MaxElementsOnPage >= 0 && MaxElementsOnPage <= kMaxElementsOnPageLimit
               ? std::string()
               : "must be 0 (one page) to " + std::to_string(kMaxElementsOnPageLimit) + ", got " +
                     std::to_string(MaxElementsOnPage);
  });
  v.Field("CellsEvent", CellsEvent);
  v.Field("CellsStringEvent", CellsStringEvent);
}

void GEMPUIEntityGrid::AfterBaseInit() {
  GEMPUIEntity::AfterBaseInit();
  if (auto named = GEMP::ParseEntity(CellsStringEvent)) CellsEvent = *named;
  _scrollSnapRect = GetComponent<engine::ScrollSnap>();
  _scrollRect = GetComponent<engine::ScrollRect>();
  rectTransform = GetComponent<engine::RectTransform>();
  const engine::Transform& self = GetTransform();
  // The first child becomes the parent of every page; without children the reference stays null.
  _content = self.ChildCount() > 0 ? &self.GetChild(0)->GetSceneObject() : nullptr;
  _cells.clear();
  _pages.clear();
  _dots.clear();
}

void GEMPUIEntityGrid::I_UIGridInit(Payload* data) {
  auto* m = Addressed<UIGridInit_Message>(data);
  if (!m) return;
  // A template that fails to load leaves null here, which the next fill checks for.
  CellPrefab = LoadNamedTemplate(m->CellPrefabName, "GEMPUIEntityGrid", GetSceneObject());
  PagePrefab = LoadNamedTemplate(m->PagePrefabName, "GEMPUIEntityGrid", GetSceneObject());
  DotPrefab = LoadNamedTemplate(m->DotPrefabName, "GEMPUIEntityGrid", GetSceneObject());
  // A 3D model shows only within the page in the middle of the screen. The snap makes each
  // page as wide as the scroll view's viewport, so that is the page's width.
  const glm::vec2 screen = engine::Screen::Current().Size();
  const engine::RectTransform* viewport =
      _scrollRect ? _scrollRect->Viewport() : rectTransform.Get();
  const auto* canvas = GetComponentInParent<engine::Canvas>();
  const float page =
      (viewport ? viewport->Size().x : 0.0f) * (canvas ? canvas->ScaleFactor() : 1.0f);
  // The mask lies one pixel inside the page on both sides. With a screen 1080 wide and a page of
  // 800, left is 140 + 1 = 141 and right is 1080 - 141 = 939. Vertically it spans the whole
  // screen.
  const float left = (screen.x - page) * 0.5f + 1.0f;
  _mask = glm::vec4(left, 0.0f, screen.x - left, screen.y);
}

void GEMPUIEntityGrid::I_UIGridFill(Payload* data) {
  auto* m = Addressed<UIGridFill_Message>(data);
  if (!m) return;
  if (!PagePrefab || !CellPrefab || !DotPrefab) {
    LogSystem::Log(std::string("Grid needed to be initialized first by GEMP Event UIGridInit: ")
                       .append(GetSceneObject().Name()),
                   LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
    return;
  }
  Clear();
  AddElements(m->Elements);
}

void GEMPUIEntityGrid::Clear() {
  DestroyAll(_dots);
  for (const auto& [id, cell] : _cells) {
    if (!cell) continue;
    // The listener holds this grid and an id. The button outlives this call, and a late click
    // could otherwise select a new cell that has the same id.
    if (auto* button = cell->GetComponent<engine::Button>()) button->RemoveAllClickListeners();
    // Off the bus at once: its object lasts to the end of the frame, its address does not.
    for (GEMPEntity* entity : cell->GetComponentsInChildren<GEMPEntity>(true))
      entity->Unsubscribe();
    GetSceneObject().GetScene().Destroy(cell->GetSceneObject());
  }
  _cells.clear();
  // A refilled grid chooses its selection afresh.
  _lastClickedCell.Reset();
  DestroyAll(_pages);
  if (_scrollSnapRect) _scrollSnapRect->Reinit();
}

// The result can be null; the page and cell callers test for that before they use it.
engine::SceneObject* GEMPUIEntityGrid::Create(const engine::Template& prefab, std::string_view what,
                                              engine::SceneObject* parent) {
  return engine::Engine::Current().Service<engine::Templates>().Instantiate(prefab, what, parent);
}

void GEMPUIEntityGrid::AddElements(const std::vector<std::shared_ptr<BaseDataEntity>>& elements) {
  int existing = 0;
  for (const auto& page : _pages)
    if (page) existing += LiveChildren(*page);
  // Right after Clear there are no pages, so a refill counts from zero. The division below rounds
  // up: 7 elements at 3 to a page give (7 + 2) / 3 = 3 pages, 6 give 8 / 3 = 2.
  const int total = existing + static_cast<int>(elements.size());
  // Without a page size every cell goes on one page.
  const int needed = MaxElementsOnPage > 0 ? (total + MaxElementsOnPage - 1) / MaxElementsOnPage
                                           : std::min(total, 1);
  // Without a snap there is no container, and so no dots.
  engine::SceneObject* dots = _scrollSnapRect ? _scrollSnapRect->PageSelectionContainer() : nullptr;
  while (static_cast<int>(_pages.size()) < needed) {
    engine::SceneObject* page = Create(*PagePrefab, "the grid's page", _content.Get());
    // A page that cannot be made ends the fill before any cell is added.
    if (!page) return;
    _pages.emplace_back(page);
    if (needed > 1 && dots) _dots.emplace_back(Create(*DotPrefab, "the grid's page dot", dots));
  }
  // Numbering goes on after the cells already there. A null element is skipped without using up an
  // index, so the cells leave no gap.
  int index = existing;
  for (const auto& element : elements)
    if (element) AddCell(*element, index++);
  if (_scrollSnapRect) _scrollSnapRect->Reinit();
  // The map is sorted by id, so the default selection is the cell with the lowest id, not
  // necessarily the first element given. A selection that still exists is kept.
  if (!_lastClickedCell && !_cells.empty()) SelectCell(_cells.begin()->first);
}

void GEMPUIEntityGrid::AddCell(const BaseDataEntity& element, int index) {
  // At 3 to a page, index 7 goes to page 7 / 3 = 2, the third one.
  const size_t pageIndex =
      MaxElementsOnPage > 0 ? static_cast<size_t>(index / MaxElementsOnPage) : 0;
  if (pageIndex >= _pages.size() || !_pages[pageIndex]) return;
  engine::SceneObject* created = Create(*CellPrefab, "the grid's cell", _pages[pageIndex].Get());
  auto* cell = created ? created->GetComponent<GEMPUIEntityGridCell>() : nullptr;
  if (!cell) return;
  // A picture wins over a model: PrefabName is used only when the element has no image.
  if (element.ImageForCell)
    cell->InstantiateSprite(element.ImageForCell);
  else
    cell->InstantiateObject(element.PrefabName, _mask);
  // Kind, name and custom id are filled in before InitEntity runs on the new object. The name is
  // taken from CellsEvent, so the two forms agree.
  cell->Entity = CellsEvent;
  cell->StringEntity = std::string(GEMP::NameOf(CellsEvent));
  cell->CustomData.CustomId = element.Id;
  const int32_t id = element.Id;
  // Capturing the id instead of the cell makes each click look the cell up again, so a click does
  // nothing once the cell is gone.
  if (auto* button = cell->GetComponent<engine::Button>())
    button->AddClickListener([this, id] { SelectCell(id); });
  CommonUtils::InitEntity(*created);
  _cells[id] = cell;
}

// The old mark is removed before the new one is set. In the other order, selecting the selected
// cell again would leave it unmarked.
void GEMPUIEntityGrid::SelectCell(int32_t id) {
  GEMPUIEntityGridCell* cell = Cell(id);
  if (!cell) return;
  if (GEMPUIEntityGridCell* previous = _lastClickedCell.Get()) previous->SetSelected(false);
  _lastClickedCell = cell;
  cell->SetSelected(true);
}

// Null covers both an id that is not in the map and an entry whose reference is empty.
GEMPUIEntityGridCell* GEMPUIEntityGrid::Cell(int32_t id) const {
  const auto found = _cells.find(id);
  return found == _cells.end() ? nullptr : found->second.Get();
}

// Compares the cell's parent object with the pages, so the answer does not depend on the order of
// the ids.
int GEMPUIEntityGrid::PageOf(int32_t id) const {
  const GEMPUIEntityGridCell* cell = Cell(id);
  const engine::SceneObject* page = cell ? cell->GetSceneObject().Parent() : nullptr;
  for (size_t i = 0; page && i < _pages.size(); ++i)
    if (_pages[i].Get() == page) return static_cast<int>(i);
  return -1;
}

void GEMPUIEntityGrid::I_UIGridSelectCell(Payload* data) {
  auto* m = Addressed<UIGridSelectCell_Message>(data);
  // An unknown id leaves the present selection as it is.
  if (!m || !Cell(m->CellId)) return;
  SelectCell(m->CellId);
  const auto k = std::distance(_cells.begin(), _cells.find(m->CellId));
  if (_scrollSnapRect && MaxElementsOnPage > 0)
    _scrollSnapRect->GoToPage(static_cast<int>(k / MaxElementsOnPage));
}

// This only opens cells; those not named keep their look, and ids without a cell are passed over.
void GEMPUIEntityGrid::I_UIGridSetOpened(Payload* data) {
  auto* m = Addressed<UIGridSetOpened_Message>(data);
  if (!m) return;
  for (int32_t id : m->OpenedElementsId)
    if (GEMPUIEntityGridCell* cell = Cell(id)) cell->SetOpened(true);
  // -1 means that no single element is named besides the list.
  if (m->OpenedElement != -1)
    if (GEMPUIEntityGridCell* cell = Cell(m->OpenedElement)) cell->SetOpened(true);
}

void GEMPUIEntityGrid::I_UIGridScrollEnabled(Payload* data) {
  auto* m = Addressed<UIGridScrollEnabled_Message>(data);
  // Only the scroll view is switched; the snap and the selection stay as they are.
  if (m && _scrollRect) _scrollRect->SetEnabled(m->Enabled);
}
