/*
 * Moves single items of one kind between the area's storage and that of whoever stands in the
 * trigger. OnTriggerStay picks the direction from _type, and a successful move clears
 * _canEmitResource until the delay timer sets it again. TakeResourceFrom and GiveResourceTo do the
 * transfer and report it through their events.
 */
#include "Scripts/Components/Storage/InputOutputStorageRepresent.h"

#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/System/TimerSkipGamePause.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/physics/Collider.h"

// Defined here, like the destructor, because the header only forward-declares TimerBase and
// unique_ptr needs the full type to delete it.
InputOutputStorageRepresent::InputOutputStorageRepresent()
    : _delayTimer(std::make_unique<TimerSkipGamePause>()) {}

InputOutputStorageRepresent::~InputOutputStorageRepresent() = default;

void InputOutputStorageRepresent::Fields(engine::FieldVisitor& v) {
  v.Field("_delayBetweenEmit", _delayBetweenEmit);
  v.Field("_type", _type);
  v.Field("_thisStorage", _thisStorage);
}

void InputOutputStorageRepresent::OnCreate() {
  if (!_thisStorage)
    LogSystem::LogMissingSetting("InputOutputStorageRepresent", GetSceneObject().Name(),
                                 "_thisStorage");
  GEMP::AddAllInterfaceListeners(this);
}

void InputOutputStorageRepresent::OnStart() {
  _delayTimer->Subscribe();
  _delayTimer->OnTimerComplete.push_back([this] { _canEmitResource = true; });
}

void InputOutputStorageRepresent::OnDestroy() {
  _delayTimer->Unsubscribe();
  GEMP::RemoveAllInterfaceListeners(this);
}

void InputOutputStorageRepresent::I_LoadingComplete(Payload*) {
  _isLoadingComplete = true;
}

void InputOutputStorageRepresent::OnTriggerStay(engine::Collider& other) {
  if (!_isLoadingComplete || !_canEmitResource) return;
  StorageBase* visitor = other.GetSceneObject().GetComponentInChildren<StorageBase>();
  // The area's own storage may sit under a collider of its own. Piles and trays standing beside
  // the area never come in: standing volumes do not meet each other.
  if (!visitor || visitor == _thisStorage.Get()) return;
  const bool moved =
      _type == AreaType::Outpute ? GiveResourceTo(*visitor) : TakeResourceFrom(*visitor);
  // Only a real move costs a delay. A failed try leaves the area ready, so the next trigger call
  // tries again and reports another 0.
  if (!moved) return;
  _canEmitResource = false;
  _delayTimer->SetTimer(_delayBetweenEmit);
  _delayTimer->StartTimer();
}

// Checks room and stock before removing anything, so a refused item stays with its holder. The
// loading flag and the delay are tested in OnTriggerStay alone; a direct call moves an item at
// once.
bool InputOutputStorageRepresent::TakeResourceFrom(StorageBase& fromStorage) {
  StorageBase* own = _thisStorage.Get();
  if (!own || own->IsFull() || !fromStorage.HasResourceByType(_handleResource)) {
    OnResourceTaken.Invoke(0);
    return false;
  }
  own->AddResource(fromStorage.GetResourceByType(_handleResource));
  OnResourceTaken.Invoke(1);
  return true;
}

// Mirror of TakeResourceFrom: here the visitor needs the room and the area's storage the stock.
bool InputOutputStorageRepresent::GiveResourceTo(StorageBase& toStorage) {
  StorageBase* own = _thisStorage.Get();
  if (!own || toStorage.IsFull() || !own->HasResourceByType(_handleResource)) {
    OnResourceGiven.Invoke(0);
    return false;
  }
  toStorage.AddResource(own->GetResourceByType(_handleResource));
  OnResourceGiven.Invoke(1);
  return true;
}

void InputOutputStorageRepresent::SetHandleResource(ResourceType type) {
  // Stored before the event fires, so a listener that reads HandleResource() sees the new kind.
  // The event fires even when the kind is unchanged.
  _handleResource = type;
  OnHandleResourceChanged.Invoke(type);
}
