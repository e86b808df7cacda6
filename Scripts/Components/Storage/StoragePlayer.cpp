/*
 * Stacks carried items in a column of cells and shows the storage's state on a label and an
 * animator. UpdateView lengthens the column before the base places the items; OnUpdate polls the
 * storage and acts only when a state flips.
 */
#include "Scripts/Components/Storage/StoragePlayer.h"

#include <string>

#include "Scripts/Components/Player/PlayerAnimator.h"
#include "Scripts/Utils/VibrationUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

void StoragePlayer::Fields(engine::FieldVisitor& v) {
  StorageRepresenter::Fields(v);
  v.Field("MaxText", MaxText);
  v.Field("Animator", Animator);
  v.Field("_verticalOffset", _verticalOffset);
  v.Field("_storage", _storage);
}

void StoragePlayer::OnStart() {
  if (engine::Text* text = MaxText.Get()) text->GetSceneObject().SetActive(false);
  // Matches the label just hidden, so a storage that is already full shows it on the next update.
  _shownFull = 0;
  for (size_t i = 0; i < CellList.size(); ++i)
    if (engine::SceneObject* cell = CellList[i].Get()) PlaceCell(*cell, i);
}

void StoragePlayer::PlaceCell(engine::SceneObject& cell, size_t index) const {
  // With an offset of 0.3, cell 4 sits 1.2 above the parent's origin.
  cell.GetTransform().SetLocalPosition(
      glm::vec3(0.0f, _verticalOffset * static_cast<float>(index), 0.0f));
}

// The column grows with the stack: the player's capacity is a saved number that upgrades raise,
// so the scene cannot know how many cells it will need.
void StoragePlayer::AddCells(size_t count) {
  // With 3 cells and a count of 5 this adds Cell3 and Cell4; a smaller count removes none.
  while (CellList.size() < count) {
    const size_t index = CellList.size();
    engine::SceneObject& cell =
        GetSceneObject().GetScene().CreateObject("Cell" + std::to_string(index), &GetSceneObject());
    PlaceCell(cell, index);
    CellList.emplace_back(&cell);
  }
}

void StoragePlayer::OnUpdate() {
  const StorageBase* storage = _storage.Get();
  if (!storage) return;
  const int full = storage->IsFull() ? 1 : 0;
  if (full != _shownFull) {
    _shownFull = full;
    if (engine::Text* text = MaxText.Get()) {
      if (full) text->SetText("Max");
      text->GetSceneObject().SetActive(full == 1);
    }
  }
  const int holding = storage->IsEmpty() ? 0 : 1;
  // Going from one item to two sends nothing; going from one to none does.
  if (holding != _shownHolding) {
    _shownHolding = holding;
    if (PlayerAnimator* animator = Animator.Get()) animator->SetHold(holding == 1);
  }
}

void StoragePlayer::UpdateView(const ItemList& list) {
  // Adding and removing both vibrate; a refresh with an unchanged count does not.
  if (static_cast<int32_t>(list.size()) != _lastListItemCount)
    VibrationUtils::Vibrate(false, VibrationUtils::VibrationType::Small);
  AddCells(list.size());
  StorageRepresenter::UpdateView(list);
}
