#pragma once

#include <cstddef>

#include "Scripts/Components/Storage/StorageRepresenter.h"

namespace engine {
class Text;
}
class PlayerAnimator;

// The column of items on the player's back: cell i stands _verticalOffset x i above the first,
// and cells are added as the stack outgrows them.
// Shows "Max" while the stack is full, makes the character hold while it carries anything and
// taps the phone when the count changes. It acts only on changes, so carrying costs nothing per
// frame.
class StoragePlayer : public StorageRepresenter {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void UpdateView(const ItemList& list) override;

  engine::Ref<engine::Text> MaxText;
  engine::Ref<PlayerAnimator> Animator;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void PlaceCell(engine::SceneObject& cell, size_t index) const;
  void AddCells(size_t count);

  // What the widgets last showed: -1 before the first frame, else 0 or 1.
  int _shownFull = -1;
  int _shownHolding = -1;

  float _verticalOffset = 0.0f;
  engine::Ref<StorageBase> _storage;
};
