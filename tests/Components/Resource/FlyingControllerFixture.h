#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Components/Resource/FlightFixture.h"
#include "Scripts/Components/Resource/FlyingResourceController.h"
#include "Scripts/Components/Resource/ResourceAgent.h"
#include "engine/core/Scene.h"

// A receiver with a flying-resource controller (or a derived one), flights of WOOD, METAL and
// CURRENCY, and a log of what the controller charged and raised, in order:
// "spend WOOD 3", "value WOOD 3", "reach", "all", "done" (the caller's arrival action).
class FlyingControllerFixture : public FlightFixture {
 protected:
  FlyingControllerFixture() {
    GiveModel(ResourceType::WOOD, "WOODModel");
    GiveModel(ResourceType::METAL, "METALModel");
    GiveModel(ResourceType::CURRENCY, "CURRENCYModel");
  }
  // The scene goes while the log is still here: flights in the air at the end are settled as
  // the controller goes, and their landing is logged.
  ~FlyingControllerFixture() override { DestroyEngine(); }

  // The acceleration table of the base data, as (threshold, amount per flight, delay) rows.
  static void UseTable(const std::vector<EmissionResource>& rows) {
    DataManager::BaseDataSO()->EmissionResourceList = rows;
  }
  static EmissionResource Row(int32_t threshold, int32_t cost, float delay) {
    EmissionResource row;
    row.NeedEmissionCountToIncrease = threshold;
    row.SingleResourceCost = cost;
    row.SpendResourceDelay = delay;
    return row;
  }

  // Listens to the four events of the receiver's controller of type T.
  template <class T = FlyingResourceController>
  T& Watch(engine::SceneObject& receiver) {
    T& controller = *receiver.GetComponent<T>();
    controller.ValueResourceReachTarget.Add([this](ResourceType kind, int32_t amount) {
      events.push_back("value " + Name(kind) + " " + std::to_string(amount));
    });
    controller.ResourceReachTarget.Add([this] { events.emplace_back("reach"); });
    controller.AllResourcesReachTarget.Add([this] { events.emplace_back("all"); });
    controller.LastNeadedResourceReachedGoal.Add([this] { events.emplace_back("goal"); });
    return controller;
  }

  // One counted flight from the origin to `to`, logging its charge and its landing.
  bool Launch(FlyingResourceController& controller, engine::SceneObject& to,
              PlayerResourceType resource, bool force = false) {
    return controller.CreateResourceView(
        glm::vec3(0.0f), to.GetTransform(), resource, SpendLogger(),
        [this] { events.emplace_back("done"); }, force);
  }
  FlyingResourceController::SpendCallback SpendLogger() {
    return [this](const PlayerResourceType& paid) {
      events.push_back("spend " + Name(paid.Type) + " " + std::to_string(paid.Count));
    };
  }

  size_t FlightsInAir() const { return Scene().FindObjectsOfType<ResourceAgent>().size(); }

  // Steps until every flight has landed (or was dropped), one second at most.
  void LandAll() {
    StepUntil([&] { return FlightsInAir() == 0; }, 60);
    Step();
  }

  static std::string Name(ResourceType kind) {
    return std::string(engine::FindEnumName(EnumEntries(kind), static_cast<int>(kind)));
  }
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  std::vector<std::string> events;
};
