#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class EntityData;
class UnlockingByResource;

// A building put up in stages: its animator's integer "State" is the number of stages done,
// rebuilt at start from the stages' saved states and one higher as each stage's last payment
// lands.
class BuildCell : public engine::Component {
 public:
  // One stage's flights each, whose goal is raised when the stage is paid in full.
  std::vector<engine::Ref<UnlockingByResource>> InvestEntityDataList;
  // The stages' state holders.
  std::vector<engine::Ref<EntityData>> EntityDataSaveList;
  engine::Ref<engine::Animator> BuildingAnimator;

  void Fields(engine::FieldVisitor& v) override;

  int32_t BuildState() const { return _buildState; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  virtual void ChangeState();

 private:
  void ShowState();

  int32_t _buildState = 0;
  std::vector<engine::Event<>::HandlerId> _stageHandlers;
};
