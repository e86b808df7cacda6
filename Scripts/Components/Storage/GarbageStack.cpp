/*
 * Hands a pile's items one at a time to the player standing in the trigger, then destroys the
 * pile's object. Two flags gate the transfer: _isLoadingComplete, set once by the loading message,
 * and _canEmitResource, cleared by each move and set again by the delay timer.
 */
#include "Scripts/Components/Storage/GarbageStack.h"

#include "Scripts/Components/Player/PlayerMediator.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/System/TimerSkipGamePause.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

// Constructor and destructor are defined here because the header only forward-declares TimerBase,
// and unique_ptr needs the full type to delete it.
GarbageStack::GarbageStack() : _delayTimer(std::make_unique<TimerSkipGamePause>()) {}

GarbageStack::~GarbageStack() = default;

void GarbageStack::Fields(engine::FieldVisitor& v) {
  v.Field("_delayBetweenEmit", _delayBetweenEmit);
  v.Field("_thisStorage", _thisStorage);
}

void GarbageStack::OnCreate() {
  if (!_thisStorage)
    LogSystem::LogMissingSetting("GarbageStack", GetSceneObject().Name(), "_thisStorage");
  GEMP::AddAllInterfaceListeners(this);
}

void GarbageStack::OnStart() {
  _delayTimer->Subscribe();
  _delayTimer->OnTimerComplete.push_back([this] { _canEmitResource = true; });
  DestroyIfEmpty();
}

void GarbageStack::OnDestroy() {
  _delayTimer->Unsubscribe();
  GEMP::RemoveAllInterfaceListeners(this);
}

void GarbageStack::I_LoadingComplete(Payload*) {
  _isLoadingComplete = true;
}

void GarbageStack::OnTriggerStay(engine::Collider& other) {
  PlayerMediator* player = nullptr;
  if (!_isLoadingComplete || !GameUtils::TryGetPlayerMediator(other, player)) return;
  StorageBase* pile = _thisStorage.Get();
  StorageBase* carried = other.GetSceneObject().GetComponentInChildren<StorageBase>();
  // Both ends are checked before GetResource takes an item out, so nothing leaves the pile without
  // room for it.
  if (_canEmitResource && pile && carried && !pile->IsEmpty() && !carried->IsFull()) {
    carried->AddResource(pile->GetResource());
    _canEmitResource = false;
    _delayTimer->SetTimer(_delayBetweenEmit);
    _delayTimer->StartTimer();
  }
  // Also reached when nothing moved, so a pile emptied by other means goes too.
  DestroyIfEmpty();
}

void GarbageStack::DestroyIfEmpty() {
  const StorageBase* pile = _thisStorage.Get();
  if (pile && pile->IsEmpty()) GetSceneObject().GetScene().Destroy(GetSceneObject());
}
