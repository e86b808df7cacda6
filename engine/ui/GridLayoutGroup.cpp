/*
 * Places a grid's active child elements into equal cells, row by row, by writing their anchors,
 * size and anchored position. Setters and field visits only reset the stored snapshot of layout
 * inputs. The next update sees that the snapshot differs from the current inputs and runs the
 * layout, which stores a new one first.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The child laid out as a cell: active, and an element.
RectTransform* Cell(const Transform* child) {
  const SceneObject& object = child->GetSceneObject();
  if (!object.ActiveSelf() || object.DestroyPending()) return nullptr;
  return object.GetComponent<RectTransform>();
}

}  // namespace

void GridLayoutGroup::Fields(FieldVisitor& v) {
  v.Field("cellSize", cellSize_);
  v.Field("spacing", spacing_);
  v.Field("padding", padding_);
  v.Field("constraintCount", constraintCount_);
  v.Field("alignment", alignment_);
  // Runs for visitors that only read too, since a visit may have written any setting.
  MarkDirty();
}

void GridLayoutGroup::SetCellSize(glm::vec2 size) {
  cellSize_ = size;
  MarkDirty();
}
void GridLayoutGroup::SetSpacing(glm::vec2 spacing) {
  spacing_ = spacing;
  MarkDirty();
}
void GridLayoutGroup::SetPadding(glm::vec4 padding) {
  padding_ = padding;
  MarkDirty();
}
void GridLayoutGroup::SetConstraintCount(int columns) {
  constraintCount_ = columns;
  MarkDirty();
}
void GridLayoutGroup::SetAlignment(GridAlignment alignment) {
  alignment_ = alignment;
  MarkDirty();
}

int GridLayoutGroup::Columns() const {
  if (constraintCount_ > 0) return constraintCount_;
  const auto* element = GetComponent<RectTransform>();
  if (!element) return 1;
  const float inner = element->Size().x - padding_.x - padding_.y;
  const float stride = cellSize_.x + spacing_.x;
  if (stride <= 0.0f) return 1;
  // N cells have only N - 1 gaps, so one spacing is added to the width before dividing: 320 wide
  // with cells of 100 and spacing 10 gives 330 / 110 = 3.
  return std::max(1, static_cast<int>(std::floor((inner + spacing_.x) / stride)));
}

GridLayoutGroup::Inputs GridLayoutGroup::Current() const {
  Inputs inputs;
  inputs.structure = SceneObject::StructureVersion();
  inputs.activeChildren = 0;
  for (const Transform* child : GetTransform().Children())
    if (Cell(child)) ++inputs.activeChildren;
  if (const auto* element = GetComponent<RectTransform>()) inputs.size = element->Size();
  return inputs;
}

void GridLayoutGroup::OnUpdate() {
  if (Current() != laidOut_) Relayout();
}

void GridLayoutGroup::Relayout() {
  // Stored before the early return, so a grid without a RectTransform does not retry every frame.
  laidOut_ = Current();
  const auto* element = GetComponent<RectTransform>();
  if (!element) return;
  const int columns = Columns();
  const int count = laidOut_.activeChildren;
  // Rounds up, so 7 children in 3 columns take 3 rows. Columns() is at least 1, which keeps the
  // divisions here and below defined.
  const int rows = (count + columns - 1) / columns;
  // With fewer children than columns, only the filled columns count towards the centred width.
  const int usedColumns = std::min(columns, count);
  const glm::vec2 stride = cellSize_ + spacing_;
  const glm::vec2 block(static_cast<float>(usedColumns) * stride.x - spacing_.x,
                        static_cast<float>(rows) * stride.y - spacing_.y);
  const glm::vec2 inner =
      element->Size() - glm::vec2(padding_.x + padding_.y, padding_.z + padding_.w);
  // Offsets of the block's top left from the padded area's top left.
  glm::vec2 offset(0.0f);
  // Negative when the block is wider than the padded area, so it then overhangs both sides
  // equally.
  if (alignment_ != GridAlignment::UpperLeft) offset.x = (inner.x - block.x) * 0.5f;
  if (alignment_ == GridAlignment::MiddleCenter) offset.y = (inner.y - block.y) * 0.5f;

  int index = 0;
  for (const Transform* child : GetTransform().Children()) {
    RectTransform* cell = Cell(child);
    if (!cell) continue;
    const int row = index / columns;
    const glm::vec2 place(static_cast<float>(index % columns), static_cast<float>(row));
    ++index;
    // From the parent's top left corner, y growing down.
    const glm::vec2 topLeft = glm::vec2(padding_.x, padding_.z) + offset + place * stride;
    const glm::vec2 pivot = cell->Pivot();
    cell->SetAnchorMin({0.0f, 1.0f});
    cell->SetAnchorMax({0.0f, 1.0f});
    cell->SetSizeDelta(cellSize_);
    // Anchored positions grow upwards from the top left anchor, hence the minus. A 100 by 100 cell
    // at (110, 0) with a centred pivot goes to (160, -50).
    cell->SetAnchoredPosition(
        {topLeft.x + pivot.x * cellSize_.x, -(topLeft.y + (1.0f - pivot.y) * cellSize_.y)});
  }
}

}  // namespace engine
