/*
 * Ties production to the state of the house's EntityData: an Open state requests the residents and
 * starts a timer, and each completed interval puts an item on the pile and starts the next. The
 * chain ends when a step finds the pile full, because only a step that produced or an Open state
 * starts the timer. OnStart connects the listener and the timer callbacks before it acts on the
 * current state.
 */
#include "Scripts/Components/Unlock/House.h"

#include "Scripts/Components/Character/RadialBarRepresenter.h"
#include "Scripts/Components/Storage/StackRepresenter.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Components/Unlock/Decoration.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Interfaces/Messages/AllMessages.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/System/TimerSkipGamePause.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

House::House() : _cashGenerateTimer(std::make_unique<TimerSkipGamePause>()) {}

House::~House() = default;

void House::Fields(engine::FieldVisitor& v) {
  v.Field("_houseEntityData", _houseEntityData);
  v.Field("_residentsSpawnPivotList", _residentsSpawnPivotList);
  v.Field("_decorationList", _decorationList);
  v.Field("_cashOutResource", _cashOutResource);
  v.Field("_cashOutStackRepresenter", _cashOutStackRepresenter);
  v.Field("_timerRadialView", _timerRadialView);
  v.Field("_cashGenerateTime", _cashGenerateTime);
}

void House::OnStart() {
  EntityData* data = _houseEntityData.Get();
  const StackRepresenter* pile = _cashOutStackRepresenter.Get();
  if (!data || !pile || !pile->Storage) {
    LogSystem::LogMissingSetting("House", GetSceneObject().Name(),
                                 !data ? "_houseEntityData" : "_cashOutStackRepresenter.Storage");
    // Without a pile the house still gets its residents; without data there is no state to follow,
    // so nothing is set up.
    if (!data) return;
  }
  _listened = data;
  _handler = data->OnChangeState.Add([this](UnlockState state) {
    if (state != UnlockState::Open) return;
    CreateResidents();
    StartTimer();
  });
  _cashGenerateTimer->Subscribe();
  _cashGenerateTimer->OnTimerComplete.push_back([this] { ProductionStep(); });
  _cashGenerateTimer->OnTimerTick.push_back([this](float progress) {
    if (RadialBarRepresenter* bar = _timerRadialView.Get()) bar->SetProgress(progress);
  });
  // A state that was Open before the listener was added is not announced to it again, so it is
  // acted on here.
  if (data->CurrentData->State != UnlockState::Open) return;
  StartTimer();
  CreateResidents();
}

void House::OnDestroy() {
  // The handler captures this, so it must not outlive the house.
  if (EntityData* data = _listened.Get()) data->OnChangeState.Remove(_handler);
  _cashGenerateTimer->Unsubscribe();
}

bool House::Producing() const {
  return _cashGenerateTimer->IsActive();
}

// Residents are given their house by the residents' own component once it exists; until then
// the factory's figure just stands at its pivot.
void House::CreateResidents() {
  // Open can be announced more than once; the flag keeps the residents from being requested twice.
  if (_created) return;
  for (const engine::Ref<engine::SceneObject>& pivot : _residentsSpawnPivotList) {
    if (!pivot) continue;
    CreateMan_Message request(&GetSceneObject(), pivot->GetTransform().Position(),
                              CreateMan_Message::BehaviorType::Resident);
    GEMP::Emit(request);
  }
  _created = true;
}

void House::StartTimer() {
  _cashGenerateTimer->SetTimerWithTick(_cashGenerateTime, engine::Time::DeltaTime());
  _cashGenerateTimer->StartTimer();
}

void House::ProductionStep() {
  StackRepresenter* pile = _cashOutStackRepresenter.Get();
  // Returning here leaves the timer stopped. With a MaxSize of 10 and 9 elements, this step adds
  // the tenth and starts one more interval, whose step finds 10 >= 10 and ends production.
  if (!pile || PileIsFull()) return;
  pile->GenerateResource(_cashOutResource);
  StartTimer();
}

bool House::PileIsFull() const {
  const StackRepresenter* pile = _cashOutStackRepresenter.Get();
  const StorageBase* storage = pile ? pile->Storage.Get() : nullptr;
  // A missing storage counts as full, so production stops.
  if (!storage) return true;
  if (storage->IsFull()) return true;
  size_t elements = 0;
  for (const StackRepresenter::VerticalStack& stack : pile->VerticalStacks())
    elements += stack.ElementStack.size();
  return static_cast<int64_t>(elements) >= storage->MaxSize();
}
