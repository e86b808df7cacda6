#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/EnumEntries.h"

namespace engine {

// Where the block of cells sits inside the grid's rectangle (after padding).
#define GRID_ALIGNMENT_VALUES(X) X(UpperLeft) X(UpperCenter) X(MiddleCenter)
ENGINE_NAMED_ENUM(inline, GridAlignment, int, GRID_ALIGNMENT_VALUES)
#undef GRID_ALIGNMENT_VALUES

// Lays its active child elements out in rows of `cellSize` cells, left to right and top to
// bottom, `spacing` apart, inside `padding` (left, right, top, bottom). `constraintCount` fixes
// the columns; 0 fits as many as the width takes (at least one). It lays out again only when
// its children, its size or its settings change, so a steady grid costs a comparison a frame.
class GridLayoutGroup : public Component {
 public:
  GridLayoutGroup() = default;

  void Fields(FieldVisitor& v) override;

  glm::vec2 CellSize() const { return cellSize_; }
  void SetCellSize(glm::vec2 size);
  glm::vec2 Spacing() const { return spacing_; }
  void SetSpacing(glm::vec2 spacing);
  glm::vec4 Padding() const { return padding_; }
  void SetPadding(glm::vec4 padding);
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int columns);
  GridAlignment Alignment() const { return alignment_; }
  void SetAlignment(GridAlignment alignment);

  // The columns the current width gives.
  int Columns() const;
  // Lays the children out now, without waiting for the frame.
  void Relayout();

  void OnUpdate() override;

 private:
  // What the layout depends on besides the settings; a change of any of it lays out again.
  struct Inputs {
    uint64_t structure = 0;
    int activeChildren = -1;
    glm::vec2 size{0.0f};
    friend bool operator==(const Inputs&, const Inputs&) = default;
  };

  Inputs Current() const;
  void MarkDirty() { laidOut_ = {}; }

  glm::vec2 cellSize_{100.0f};
  glm::vec2 spacing_{0.0f};
  glm::vec4 padding_{0.0f};
  int constraintCount_ = 0;
  GridAlignment alignment_ = GridAlignment::UpperLeft;
  Inputs laidOut_;
};

}  // namespace engine
