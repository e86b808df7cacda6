#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <unordered_map>
#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/PlayerResourceType.h"
#include "Scripts/Manager/Data/BaseDataRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// Sits on whatever receives a payment from the ledger (a building, a quest giver, a machine) and
// shows the payment as resource models flying from the payer to it.
//
// A counted flight carries an amount, which the caller's spend callback charges at launch; the
// controller remembers the amounts in the air, oldest first, and reports each as its flight
// lands. Counted flights of one kind start no faster than the base data's acceleration table
// allows: a burst starts slow, speeds up as the launch counter passes each entry's threshold, and
// starts slow again once every counted flight has landed. Decorative flights only make a payment
// look bigger.
//
// A payment charged at launch is always credited exactly once. A counted flight whose model is
// gone without landing (its target was destroyed, or there was no model to fly) is settled as if
// it had landed, in the next frame. When the game goes to the background, or the controller is
// destroyed, with counted flights in the air, those are settled at once: the player has paid, so
// the receiver gets what was paid, and what a settlement opens is in the progress file before
// the process can end. The flights are settled rather than refunded because the spend callback
// belongs to the caller: some callers charged the ledger before the launch, and what is owed ran
// ahead with the charge, so a refund could hand back coins for something already built.
//
// The derived controllers keep what is still owed (UpdateResource) and decide when the receiver
// is done (CheckComplete, after each landing).
class FlyingResourceController : public engine::Component, public virtual IDestroyFlyObject {
 public:
  // Called at launch with the amount the flight carries; the caller charges it.
  using SpendCallback = std::function<void(const PlayerResourceType&)>;
  using ReachCallback = std::function<void()>;

  // Counted flights in the air.
  int32_t FlyObjectsCount = 0;
  // Per kind, the amounts carried by the counted flights in the air, oldest first.
  std::map<ResourceType, std::vector<int32_t>> ResourceCosts;
  // A counted flight landed with this kind and amount.
  engine::Event<ResourceType, int32_t> ValueResourceReachTarget;
  // Raised by the derived controllers when nothing is owed any more.
  engine::Event<> LastNeadedResourceReachedGoal;
  // No counted flight is left in the air.
  engine::Event<> AllResourcesReachTarget;
  // A counted flight landed.
  engine::Event<> ResourceReachTarget;
  int32_t FlyObjectParabolaHeight = 1;
  // Seconds.
  float FlyObjectFlyTime = 0.5f;

  FlyingResourceController();
  ~FlyingResourceController() override;

  void Fields(engine::FieldVisitor& v) override;

  // Launches one counted flight of resource's kind from `from` to `to`, unless a counted flight
  // of that kind left less than the current delay ago: then nothing flies, nothing is charged,
  // and the result is false. The flight carries resource.Count when forced, else the table's
  // amount per flight, never more than resource.Count and never below 0.
  bool CreateResourceView(glm::vec3 from, engine::Transform& to, const PlayerResourceType& resource,
                          const SpendCallback& spendCallback,
                          ReachCallback callbackReachdestination, bool force);
  // createCount - 1 decorative flights, then one forced counted flight carrying the whole amount
  // (which the throttle may refuse, leaving the decoration in the air and nothing charged).
  void CreateMultipleResourceView(glm::vec3 from, engine::Transform& to,
                                  const PlayerResourceType& resource, int32_t createCount,
                                  const SpendCallback& spendCallback,
                                  ReachCallback callbackReachdestination);
  // The next launch uses the first entry of the table again.
  void ResetCreatedCount();

  // What is still owed, kept by the derived controllers; change is what a launch charged.
  virtual void UpdateResource(ResourceType kind, int32_t change);
  // Whether the receiver is done, run after each landing.
  virtual void CheckComplete();

  void I_DestroyFlyObject(Payload* data) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  using FlightId = uint32_t;
  struct CountedFlight {
    FlightId id = 0;
    engine::Ref<engine::SceneObject> model;
    ReachCallback callbackReachdestination;
  };

  void LoadCurrentEmissionEntry();
  // The amount a counted flight carries, 0 .. resource.Count.
  int32_t FlightAmount(const PlayerResourceType& resource, bool force) const;
  void Remember(ResourceType kind, int32_t amount);
  void AdvanceTable(ResourceType kind);
  void OnFlightArrived(FlightId id);
  // The landing bookkeeping of one counted flight, then the caller's arrival action; nothing for
  // a flight already settled.
  void Land(FlightId id);
  void ReportOldestLanded();
  void SettleDroppedFlights();
  // Lands every counted flight in the air now; false when there was none.
  bool SettleAllFlights();

  std::unordered_map<ResourceType, double> _nextResourceViewCreateTime;
  std::vector<ResourceType> _createdResourcesType;
  int32_t _currentCreateResourceView = 0;
  int32_t _emissionResourceListIndex = 0;
  EmissionResource _emissionResourceInfo;
  // The counted flights in the air, in launch order.
  std::vector<CountedFlight> _countedFlights;
  FlightId _lastFlightId = 0;
};
