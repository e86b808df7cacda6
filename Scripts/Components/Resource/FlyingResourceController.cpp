#include "Scripts/Components/Resource/FlyingResourceController.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Scripts/Components/Resource/ResourceAgent.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/Utils/GameUtils.h"
#include "Scripts/Utils/VibrationUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

const std::vector<EmissionResource>* EmissionTable() {
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  return base ? &base->EmissionResourceList : nullptr;
}

// Without a table a payment still goes through: one unit per flight, a frame apart, never
// speeding up (the threshold is one the launch counter never equals).
EmissionResource NoAcceleration() {
  EmissionResource entry;
  entry.NeedEmissionCountToIncrease = -1;
  entry.SingleResourceCost = 1;
  entry.SpendResourceDelay = 0.0f;
  return entry;
}

}  // namespace

FlyingResourceController::FlyingResourceController() = default;
FlyingResourceController::~FlyingResourceController() = default;

void FlyingResourceController::Fields(engine::FieldVisitor& v) {
  v.Field("FlyObjectParabolaHeight", FlyObjectParabolaHeight);
  v.Field("FlyObjectFlyTime", FlyObjectFlyTime);
}

void FlyingResourceController::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
}

void FlyingResourceController::OnStart() {
  const std::vector<EmissionResource>* table = EmissionTable();
  if (!table || table->empty())
    LogSystem::Log("Error: the base data \"Data\" has no EmissionResourceList entry; payments to " +
                       GetSceneObject().Name() + " fly one unit at a time",
                   LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
  LoadCurrentEmissionEntry();
  ResourceCosts.clear();
  _createdResourcesType.clear();
}

void FlyingResourceController::LoadCurrentEmissionEntry() {
  const std::vector<EmissionResource>* table = EmissionTable();
  if (!table || table->empty()) {
    _emissionResourceInfo = NoAcceleration();
    return;
  }
  // Past the last entry the index keeps counting but the last entry stays in force.
  const auto last = static_cast<int32_t>(table->size()) - 1;
  _emissionResourceInfo =
      (*table)[static_cast<size_t>(std::clamp(_emissionResourceListIndex, 0, last))];
}

void FlyingResourceController::ResetCreatedCount() {
  _currentCreateResourceView = 0;
  _emissionResourceListIndex = 0;
  LoadCurrentEmissionEntry();
}

bool FlyingResourceController::CreateResourceView(glm::vec3 from, engine::Transform& to,
                                                  const PlayerResourceType& resource,
                                                  const SpendCallback& spendCallback,
                                                  ReachCallback callbackReachdestination,
                                                  bool force) {
  const ResourceType kind = resource.Type;
  // A kind never used reads 0: free to go.
  if (!(_nextResourceViewCreateTime[kind] < engine::Time::GameTime())) return false;

  const FlightId id = ++_lastFlightId;
  engine::Ref<FlyingResourceController> self(this);
  ResourceAgent* agent = GameUtils::CreateResourceView(
      from, to, kind, true,
      [self, id] {
        if (FlyingResourceController* controller = self.Get()) controller->OnFlightArrived(id);
      },
      static_cast<float>(FlyObjectParabolaHeight), FlyObjectFlyTime);
  // Without a model the flight is settled in the next frame, so the payment still counts.
  _countedFlights.push_back(
      {id, agent ? &agent->GetSceneObject() : nullptr, std::move(callbackReachdestination)});

  const int32_t amount = FlightAmount(resource, force);
  if (spendCallback) spendCallback(PlayerResourceType(kind, amount));
  Remember(kind, amount);
  ++FlyObjectsCount;
  AdvanceTable(kind);
  return true;
}

int32_t FlyingResourceController::FlightAmount(const PlayerResourceType& resource,
                                               bool force) const {
  const int32_t wanted = force ? resource.Count : _emissionResourceInfo.SingleResourceCost;
  // Never a negative charge, which would pay the player for a payment, even when what is asked
  // is below zero.
  return std::max(0, std::min(wanted, resource.Count));
}

void FlyingResourceController::Remember(ResourceType kind, int32_t amount) {
  ResourceCosts[kind].push_back(amount);
  _createdResourcesType.push_back(kind);
}

void FlyingResourceController::AdvanceTable(ResourceType kind) {
  // An equality test against a counter that only a finished burst resets: the thresholds are
  // cumulative launch counts and must grow along the table.
  if (_currentCreateResourceView == _emissionResourceInfo.NeedEmissionCountToIncrease) {
    ++_emissionResourceListIndex;
    LoadCurrentEmissionEntry();
  }
  _nextResourceViewCreateTime[kind] =
      engine::Time::GameTime() + static_cast<double>(_emissionResourceInfo.SpendResourceDelay);
  ++_currentCreateResourceView;
}

void FlyingResourceController::CreateMultipleResourceView(glm::vec3 from, engine::Transform& to,
                                                          const PlayerResourceType& resource,
                                                          int32_t createCount,
                                                          const SpendCallback& spendCallback,
                                                          ReachCallback callbackReachdestination) {
  for (int32_t i = 1; i < createCount; ++i)
    GameUtils::CreateResourceView(from, to, resource.Type, true, nullptr,
                                  static_cast<float>(FlyObjectParabolaHeight), FlyObjectFlyTime);
  CreateResourceView(from, to, resource, spendCallback, std::move(callbackReachdestination), true);
}

void FlyingResourceController::UpdateResource(ResourceType, int32_t) {}

void FlyingResourceController::CheckComplete() {}

void FlyingResourceController::OnFlightArrived(FlightId id) {
  VibrationUtils::Vibrate(true, VibrationUtils::VibrationType::Small);
  Land(id);
}

void FlyingResourceController::Land(FlightId id) {
  const auto flight = std::find_if(_countedFlights.begin(), _countedFlights.end(),
                                   [id](const CountedFlight& f) { return f.id == id; });
  if (flight == _countedFlights.end()) return;
  // Out of the list before anything is raised: a listener may launch or settle flights.
  ReachCallback callback = std::move(flight->callbackReachdestination);
  _countedFlights.erase(flight);

  --FlyObjectsCount;
  ReportOldestLanded();
  if (FlyObjectsCount <= 0) {
    ResetCreatedCount();
    AllResourcesReachTarget.Invoke();
  }
  CheckComplete();
  if (callback) callback();
}

void FlyingResourceController::ReportOldestLanded() {
  // Flights of one controller all last FlyObjectFlyTime, so the oldest amount is the one that
  // has just landed.
  if (_createdResourcesType.empty()) return;
  const ResourceType kind = _createdResourcesType.front();
  std::vector<int32_t>& costs = ResourceCosts[kind];
  const int32_t amount = costs.empty() ? 0 : costs.front();
  ValueResourceReachTarget.Invoke(kind, std::abs(amount));
  ResourceReachTarget.Invoke();
  if (!costs.empty()) costs.erase(costs.begin());
  _createdResourcesType.erase(_createdResourcesType.begin());
}

void FlyingResourceController::OnUpdate() {
  SettleDroppedFlights();
}

void FlyingResourceController::SettleDroppedFlights() {
  for (;;) {
    const auto dropped =
        std::find_if(_countedFlights.begin(), _countedFlights.end(),
                     [](const CountedFlight& f) { return !f.model || f.model->DestroyPending(); });
    if (dropped == _countedFlights.end()) return;
    Land(dropped->id);
  }
}

bool FlyingResourceController::SettleAllFlights() {
  if (_countedFlights.empty()) return false;
  for (const CountedFlight& flight : _countedFlights)
    if (engine::SceneObject* model = flight.model.Get()) model->GetScene().Destroy(*model);
  while (!_countedFlights.empty()) Land(_countedFlights.front().id);
  return true;
}

void FlyingResourceController::OnApplicationPause(bool paused) {
  // The game saves as it goes to the background, maybe before this runs: save again once what
  // was in the air is settled, so a process ended in the background keeps what it paid for.
  if (paused && SettleAllFlights()) DataManager::SavePlayerPrefs();
}

void FlyingResourceController::I_DestroyFlyObject(Payload*) {
  StopAllRoutines();
  GetSceneObject().GetScene().Destroy(*this);
}

void FlyingResourceController::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
  SettleAllFlights();
}
