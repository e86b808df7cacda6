/*
 * Runs a recycling machine as a timed cycle: each update checks whether a cycle may start, the
 * timer's completion ends it, and the end step trades one input piece for one output item. The
 * input piece is not reserved at the start but requested at the end, so it can be gone by then.
 * Listeners are told of both the start and the end of a cycle. Timers and the loading event are
 * hooked up on creation and released on destruction.
 */
#include "Scripts/Components/Recycling/TrashChanger.h"

#include <glm/vec3.hpp>

#include "Scripts/Components/Storage/InputOutputStorageRepresent.h"
#include "Scripts/Components/Storage/ItemResource.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/System/TimerSkipAppPause.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

namespace {

// Returns the problem as text, and an empty string when there is none; the field checks and
// YieldProblem share this convention.
std::string NoKindProblem(ResourceType kind, const char* what) {
  if (kind != ResourceType::NONE) return {};
  return std::string("the machine ").append(what).append(" no resource kind");
}

std::string NoModelProblem(ResourceType kind) {
  // Whether a kind has a model is the base data's to say; without it loaded (the shipped-asset
  // check) only the kinds are checked.
  if (kind == ResourceType::NONE || !DataManager::BaseDataSO() ||
      GameUtils::ResourceViewPrefab(kind))
    return {};
  return "the machine yields " + ItemResource::KindName(kind) +
         ", which has no model in ResourceViewData, so nothing could come out";
}

}  // namespace

TrashChanger::TrashChanger()
    : _changeTimer(std::make_unique<TimerSkipAppPause>()),
      _delayTimer(std::make_unique<TimerSkipAppPause>()) {}

// Defined here because the header only forward-declares the timer type, and unique_ptr needs the
// complete type to delete it.
TrashChanger::~TrashChanger() = default;

void TrashChanger::Fields(engine::FieldVisitor& v) {
  v.Field("InputResource", InputResource, [this] { return NoKindProblem(InputResource, "takes"); });
  v.Field("OutputResource", OutputResource, [this] {
    // The kind is tested first, since the model check passes NONE as having no problem.
    const std::string none = NoKindProblem(OutputResource, "yields");
    return none.empty() ? NoModelProblem(OutputResource) : none;
  });
  v.Field("_inputStorageZone", _inputStorageZone);
  v.Field("_outputResourceCreatePivot", _outputResourceCreatePivot);
  v.Field("_outputStorageZone", _outputStorageZone);
  v.Field("ChangeTime", ChangeTime);
}

// Reports the first problem only: input kind, then output kind, then the output's model.
std::string TrashChanger::YieldProblem() const {
  if (std::string problem = NoKindProblem(InputResource, "takes"); !problem.empty()) return problem;
  if (std::string problem = NoKindProblem(OutputResource, "yields"); !problem.empty())
    return problem;
  return NoModelProblem(OutputResource);
}

bool TrashChanger::IsWorking() const {
  return _changeTimer->IsActive();
}

void TrashChanger::OnCreate() {
  ReportMissingSettings();
  GEMP::AddAllInterfaceListeners(this);
  _changeTimer->Subscribe();
  // The completion callbacks are added once here, not per cycle, so each finished run of the timer
  // ends exactly one cycle.
  _changeTimer->OnTimerComplete.push_back([this] { EndChange(); });
  _delayTimer->Subscribe();
  _delayTimer->OnTimerComplete.push_back([this] { StartChange(); });
}

void TrashChanger::OnStart() {
  // The zones below are told their kinds even when the machine cannot yield; the flag only keeps
  // cycles from starting.
  if (std::string problem = YieldProblem(); !problem.empty()) {
    // A template is refused at its load for this; a machine put together in code says it here.
    _cannotYield = true;
    LogSystem::Log(
        "Error: TrashChanger on " + GetSceneObject().Name() + ": " + problem + "; it stays idle",
        LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
  }
  if (InputOutputStorageRepresent* input = _inputStorageZone.Get())
    input->SetHandleResource(InputResource);
  if (InputOutputStorageRepresent* output = _outputStorageZone.Get())
    output->SetHandleResource(OutputResource);
}

void TrashChanger::OnDestroy() {
  _changeTimer->Unsubscribe();
  _delayTimer->Unsubscribe();
  GEMP::RemoveAllInterfaceListeners(this);
}

// Until this arrives no cycle can start, whatever the zones hold.
void TrashChanger::I_LoadingComplete(Payload*) {
  _isLoadingComplete = true;
}

// Conditions are polled each update, so the machine resumes by itself once trash arrives or the
// full output zone gets room.
void TrashChanger::OnUpdate() {
  if (CanStartChange()) StartChange();
}

// The active timer blocks a second start, which would otherwise set the timer again on every
// update and keep the cycle from finishing. A zone without a storage counts as not ready.
bool TrashChanger::CanStartChange() const {
  if (!_isLoadingComplete || _cannotYield || _changeTimer->IsActive()) return false;
  const InputOutputStorageRepresent* input = _inputStorageZone.Get();
  const InputOutputStorageRepresent* output = _outputStorageZone.Get();
  const StorageBase* from = input ? input->Storage() : nullptr;
  const StorageBase* to = output ? output->Storage() : nullptr;
  return from && to && _outputResourceCreatePivot && from->HasResourceByType(InputResource) &&
         !to->IsFull();
}

void TrashChanger::StartChange() {
  // The duration is read at each start, so a changed ChangeTime applies from the next cycle on.
  _changeTimer->SetTimer(ChangeTime);
  _changeTimer->StartTimer();
  OnChangeStart.Invoke();
}

void TrashChanger::EndChange() {
  StorageBase* from = _inputStorageZone ? _inputStorageZone.Get()->Storage() : nullptr;
  StorageBase* to = _outputStorageZone ? _outputStorageZone.Get()->Storage() : nullptr;
  // Without an input storage this stays an empty item, and both steps below are skipped.
  const StorageBase::InventoryItem consumed =
      from ? from->GetResourceByType(InputResource) : StorageBase::InventoryItem{};
  // The piece is used up: its model would otherwise stay in the input zone for good, a piece
  // that belongs to no storage. Nothing comes out of a cycle whose piece went elsewhere.
  if (consumed.Item) consumed.Item->Destroy();
  if (consumed.Item && to) {
    // Made inside the machine, the model then slides from there into its cell of the output.
    engine::SceneObject* pivot = _outputResourceCreatePivot.Get();
    // A start requires the pivot, so the output storage's own object serves only if the pivot has
    // gone during the cycle.
    engine::Transform& at = (pivot ? *pivot : to->GetSceneObject()).GetTransform();
    engine::SceneObject& model = ItemResource::CreateModel(OutputResource, &at);
    model.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    to->AddResource({std::make_shared<ItemResource>(OutputResource, model)});
  }
  // Sent even when nothing came out, so that a listener such as ChangerAnimation returns to its
  // idle state.
  OnChangeEnd.Invoke();
}

// Each missing reference gets its own log line. A cycle needs all three, so a machine lacking any
// one of them stays idle.
void TrashChanger::ReportMissingSettings() const {
  const std::string& object = GetSceneObject().Name();
  if (!_inputStorageZone) LogSystem::LogMissingSetting("TrashChanger", object, "_inputStorageZone");
  if (!_outputStorageZone)
    LogSystem::LogMissingSetting("TrashChanger", object, "_outputStorageZone");
  if (!_outputResourceCreatePivot)
    LogSystem::LogMissingSetting("TrashChanger", object, "_outputResourceCreatePivot");
}
