#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class EntityData;
class InvestEntityData;

// A building that grows with one payment: its animator's integer "State" follows the progress
// stages the investment announces as it is paid, and shows 1 once the building is open.
class StageBuildCell : public engine::Component {
 public:
  // The investment whose stage announcements the building follows.
  engine::Ref<InvestEntityData> UnlockingByResource;
  engine::Ref<engine::Animator> BuildingAnimator;
  // The building's state holder.
  engine::Ref<::EntityData> EntityData;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ShowState(int32_t state);

  engine::Ref<InvestEntityData> _listenedInvest;
  engine::Ref<::EntityData> _listenedData;
  engine::Event<int32_t>::HandlerId _stageHandler = 0;
  int _stateHandler = 0;
};
