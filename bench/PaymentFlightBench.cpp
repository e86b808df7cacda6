// One frame of the island a new game opens while the player pays 500 coins from the ledger.
//
// BM_BuilderPaymentFrame: through a real builder, a fountain's pad that costs 500 coins, with
// the player standing on it and tapping the investing button every frame: each tap the pace of
// the burst lets through sends what the ledger holds of what is owed; once the fountain opens it
// is put back to its price and the ledger refilled, so the payment starts again.
//
// BM_PaymentFlightFrame: straight into a flying-resource controller, a counted flight whenever
// the acceleration table lets one go, each carrying the table's amount per flight, so that the
// burst speeds up and the air fills with coins until the last lands.
//
// Headless (logic, collision and the gathering of what would be drawn), with the allocations
// each frame makes and the flights in the air on average.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "Scripts/Components/Resource/FlyingResourceController.h"
#include "Scripts/Components/Resource/ResourceAgent.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Components/Unlock/UnlockingByResource.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "bench/AllocationCounter.h"
#include "bench/IslandGame.h"
#include "engine/assets/Templates.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

constexpr int32_t kPayment = 500;
// A spot of the shore where the character standing on the fountain's pad is in no pile's or
// bin's trigger, so that it only pays.
constexpr glm::vec3 kOpenGround(3.0f, 0.0f, 7.5f);

// The payment as a caller makes it: what is still owed, charged from the ledger at launch.
class Payment {
 public:
  Payment(FlyingResourceController& receiver, engine::SceneObject& payer)
      : receiver_(receiver), payer_(payer) {}

  void Start() {
    ResourceManager::AddResourceByType(ResourceType::CURRENCY, kPayment, false);
    owed_ = kPayment;
  }
  bool Done() const { return owed_ == 0 && receiver_.FlyObjectsCount == 0; }
  // One try a frame, as a player holding the button does.
  void Frame() {
    if (owed_ == 0) return;
    receiver_.CreateResourceView(
        payer_.GetTransform().Position(), receiver_.GetTransform(), {ResourceType::CURRENCY, owed_},
        [this](const PlayerResourceType& paid) {
          ResourceManager::SpendResourceByType(paid, true, false);
          owed_ = std::max(0, owed_ - paid.Count);
        },
        nullptr, false);
  }

 private:
  FlyingResourceController& receiver_;
  engine::SceneObject& payer_;
  int32_t owed_ = 0;
};

void BM_PaymentFlightFrame(benchmark::State& state) {
  bench::IslandGame game;
  if (!game.Load()) {
    state.SkipWithError("the start scene did not load");
    return;
  }
  engine::Engine& engine = game.Engine();
  engine::SceneObject& site = engine.GetScene().CreateObject("Site");
  site.GetTransform().SetPosition(game.Player().GetTransform().Position() + glm::vec3(0, 0, 3));
  auto& receiver = site.AddComponent<FlyingResourceController>();
  game.Settle();
  game.GatherHeadless();

  Payment payment(receiver, game.Player());
  payment.Start();
  double inAir = 0.0;
  int payments = 0;
  bench::AllocationProbe allocations(state);
  for (auto _ : state) {
    payment.Frame();
    engine.RunFrames(1, 1.0f / 60.0f);
    inAir += receiver.FlyObjectsCount;
    if (payment.Done()) {
      payment.Start();
      ++payments;
    }
  }
  allocations.Report();
  state.counters["in_air"] = benchmark::Counter(inAir, benchmark::Counter::kAvgIterations);
  state.counters["payments"] = payments;
}
BENCHMARK(BM_PaymentFlightFrame)->Unit(benchmark::kMicrosecond);

// The fountain owing its full price again, and the coins for it in the ledger.
void PutBack(engine::SceneObject& fountain) {
  ResourceManager::AddResourceByType(ResourceType::CURRENCY, kPayment, false);
  fountain.GetComponent<InvestEntityData>()->SetCurrentDataInvestList(
      {std::make_shared<PlayerResourceType>(ResourceType::CURRENCY, kPayment)});
  fountain.GetComponent<EntityData>()->ChangeState(UnlockState::Unlocked);
}

void BM_BuilderPaymentFrame(benchmark::State& state) {
  bench::IslandGame game;
  if (!game.Load()) {
    state.SkipWithError("the start scene did not load");
    return;
  }
  engine::Engine& engine = game.Engine();
  const glm::vec3 at = kOpenGround;
  engine::SceneObject* piece = engine.Service<engine::Templates>().InstantiateFromText(
      R"({"name": "BenchPiece", "components": [{"type": "CellInitializer"}],
          "children": [{"template": "DecorationSite", "name": "BenchFountain",
            "fields": {"state": {"CurrentData": {"Hash": "bench-fountain"}}}}]})",
      "bench");
  engine::SceneObject* fountain = engine.GetScene().Find("BenchFountain");
  if (!piece || !fountain) {
    state.SkipWithError("the fountain did not load");
    return;
  }
  fountain->GetTransform().SetPosition(at);
  game.Settle();
  PutBack(*fountain);
  // On the pad: the builder hears the player come.
  game.Player().GetTransform().SetPosition(at);
  engine.RunFrames(3, 1.0f / 60.0f);
  game.GatherHeadless();

  const auto& flights = *fountain->GetComponent<UnlockingByResource>();
  const EntityData& opened = *fountain->GetComponent<EntityData>();
  double inAir = 0.0;
  int payments = 0;
  bench::AllocationProbe allocations(state);
  for (auto _ : state) {
    GEMP::Emit(GEMP::Events::ButtonBuildingInvest_Clicked);
    engine.RunFrames(1, 1.0f / 60.0f);
    inAir += static_cast<double>(engine.GetScene().FindObjectsOfType<ResourceAgent>().size());
    if (opened.CurrentData->State == UnlockState::Open && flights.FlyObjectsCount == 0) {
      PutBack(*fountain);
      ++payments;
    }
  }
  allocations.Report();
  state.counters["in_air"] = benchmark::Counter(inAir, benchmark::Counter::kAvgIterations);
  state.counters["payments"] = payments;
}
BENCHMARK(BM_BuilderPaymentFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
