#pragma once

#include <memory>

#include "Scripts/Manager/Data/SaveRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// The saved state of one object that can be bought, built or revealed, and the event through
// which everything that follows the object hears each change of it. When created it binds to the
// progress record's entry of its hash and announces the state once.
class EntityData : public engine::Component {
 public:
  using EntityDataType = ::EntityDataType;

  // The scene's record until Init; from then on the very record the progress record lists, so
  // that a change is saved with the next save. An empty hash keeps the scene's record, unsaved.
  std::shared_ptr<EntityDataType> CurrentData = std::make_shared<EntityDataType>();
  // Raised on every ChangeState, also when the state stays the same.
  engine::Event<UnlockState> OnChangeState;

  void Fields(engine::FieldVisitor& v) override;

  void Init();
  void ChangeState(UnlockState newState);
  // Writes the progress file once the state change under way, and every change its listeners
  // set off by their rules, is done; at once when none is. One opening that unlocks the next
  // piece is then one write holding both, so no crash can keep one without the other.
  static void SaveWhenSettled();

 protected:
  void OnCreate() override;
};
