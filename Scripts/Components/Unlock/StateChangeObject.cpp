/*
 * Translates another cell's state changes into an animator parameter. OnCreate registers for the
 * loading message, and its arrival builds the rule table and starts following, so no rule plays
 * before loading is complete.
 */
#include "Scripts/Components/Unlock/StateChangeObject.h"

#include <string>

#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

StateChangeObject::~StateChangeObject() = default;

void StateChangeObject::Fields(engine::FieldVisitor& v) {
  UnlockBase::Fields(v);
  v.Field("_animator", _animator);
}

void StateChangeObject::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
}

void StateChangeObject::OnStart() {
  _predicatStates.clear();
}

void StateChangeObject::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
  UnlockBase::OnDestroy();
}

void StateChangeObject::I_LoadingComplete(Payload*) {
  BuildRules();
  Follow([this](UnlockState state) {
    // A state without a rule leaves the animation as it is.
    const auto rule = _predicatStates.find(state);
    if (rule != _predicatStates.end()) ChangeState(rule->second);
  });
}

void StateChangeObject::ChangeState(UnlockState newState) {
  const EntityData* own = CellData.Get();
  engine::Animator* animator = _animator.Get();
  // A state equal to the object's own is refused too. Since the own state is not changed here, the
  // same rule can play again on a later announcement.
  if (!own || !animator || own->CurrentData->State >= newState) return;
  animator->SetInteger("State", static_cast<int32_t>(newState));
  // Read back from the animator, so the log shows the value it really holds.
  std::string line = std::to_string(animator->GetInteger("State"));
  line += ' ';
  line += GetSceneObject().Name();
  LogSystem::Log(line);
}
