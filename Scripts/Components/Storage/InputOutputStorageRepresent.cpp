#include "Scripts/Components/Storage/InputOutputStorageRepresent.h"

#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/TimerSkipGamePause.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/physics/Collider.h"

InputOutputStorageRepresent::InputOutputStorageRepresent()
    : _delayTimer(std::make_unique<TimerSkipGamePause>()) {}

InputOutputStorageRepresent::~InputOutputStorageRepresent() = default;

void InputOutputStorageRepresent::Fields(engine::FieldVisitor& v) {
  v.Field("_delayBetweenEmit", _delayBetweenEmit);
  v.Field("_type", _type);
  v.Field("_thisStorage", _thisStorage);
}

void InputOutputStorageRepresent::OnCreate() {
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

// Areas trade with whoever comes by, never with the scenery around them: a trigger is another
// area's or pile's volume, and a storage with a hash was placed in the level (a tray, a pile),
// whereas what walks in carries one that is never saved. Placed next to each other, a tray
// would otherwise empty the pile beside it.
StorageBase* InputOutputStorageRepresent::VisitorStorage(const engine::Collider& other) const {
  if (other.IsTrigger()) return nullptr;
  StorageBase* visitor = other.GetSceneObject().GetComponentInChildren<StorageBase>();
  if (!visitor || visitor == _thisStorage.Get() || !visitor->Hash.empty()) return nullptr;
  return visitor;
}

void InputOutputStorageRepresent::OnTriggerStay(engine::Collider& other) {
  if (!_isLoadingComplete || !_canEmitResource) return;
  StorageBase* visitor = VisitorStorage(other);
  if (!visitor) return;
  const bool moved =
      _type == AreaType::Outpute ? GiveResourceTo(*visitor) : TakeResourceFrom(*visitor);
  if (!moved) return;
  _canEmitResource = false;
  _delayTimer->SetTimer(_delayBetweenEmit);
  _delayTimer->StartTimer();
}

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
  _handleResource = type;
  OnHandleResourceChanged.Invoke(type);
}
