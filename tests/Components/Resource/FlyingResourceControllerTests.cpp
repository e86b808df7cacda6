/*
 * Checks how a controller paces, charges and settles resource flights on their way to a target. A
 * test loads a receiver, launches flights, moves time on with Step and compares the ordered
 * strings that TakeEvents hands over. The charge ("spend") comes at launch. A landing reports
 * "value" and "reach", adds "all" when nothing else is in the air, and ends with "done". The later
 * cases cut flights short through a lost target, a pause or a removed controller, and expect that
 * same landing sequence exactly once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Components/Resource/FlyingControllerFixture.h"
#include "Scripts/Components/Resource/FlyingResourceController.h"
#include "Scripts/Interfaces/Messages/AllMessages.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"

namespace {

using Strings = std::vector<std::string>;

class FlyingResourceControllerTest : public FlyingControllerFixture {
 protected:
  // A row holds a launch threshold, the units per flight and the least gap in seconds. A burst
  // therefore begins with 1 unit every 0.3 s and moves on to 2 units every 0.1 s.
  FlyingResourceControllerTest() { UseTable({Row(3, 1, 0.3f), Row(10, 2, 0.1f)}); }

  // The receiver at (4, 0, 0), started.
  FlyingResourceController& Receiver(const std::string& fields = "{}") {
    // The fields text is pasted into the JSON unchanged, so it has to be a complete JSON object.
    receiver_ = &Load(R"({"name": "Receiver", "transform": {"position": [4, 0, 0]},
        "components": [{"type": "FlyingResourceController", "fields": )" +
                      fields + "}]}");
    Step();
    return Watch(*receiver_);
  }
  // Needs an earlier call to Receiver(), since it dereferences receiver_. Once a test has
  // destroyed the object, the reference is dead until Receiver() loads another.
  engine::SceneObject& To() { return *receiver_; }

  // Launches wood whenever the throttle allows and gives the game times of the launches.
  std::vector<double> LaunchTimes(FlyingResourceController& controller, int launches) {
    std::vector<double> times;
    // The limit of 600 frames, ten seconds at 60 a second, ends the loop if the throttle stays
    // shut. The list is then too short, which the caller's size check catches.
    for (int frame = 0; frame < 600 && static_cast<int>(times.size()) < launches; ++frame) {
      // Asking for 100 keeps the request well above a row's units per flight, so the amount
      // charged shows the row and not the limit of what was asked.
      if (Launch(controller, To(), {ResourceType::WOOD, 100}))
        times.push_back(engine::Time::GameTime());
      Step();
    }
    return times;
  }

  // The scene owns the object; this pointer is only replaced by the next Receiver() call.
  engine::SceneObject* receiver_ = nullptr;
};

TEST_F(FlyingResourceControllerTest, TheThrottleHoldsEachKindApartWithinAFrame) {
  FlyingResourceController& controller = Receiver();
  EXPECT_TRUE(Launch(controller, To(), {ResourceType::WOOD, 5}));
  EXPECT_FALSE(Launch(controller, To(), {ResourceType::WOOD, 5}))
      << "a second wood flight in the same frame is refused";
  EXPECT_TRUE(Launch(controller, To(), {ResourceType::METAL, 5})) << "metal has its own throttle";
  EXPECT_EQ(TakeEvents(), (Strings{"spend WOOD 1", "spend METAL 1"}))
      << "the refused launch charged nothing";
  // Two of the three calls were accepted. The refused one must leave neither a count nor a model
  // behind.
  EXPECT_EQ(controller.FlyObjectsCount, 2);
  EXPECT_EQ(FlightsInAir(), 2u);
}

TEST_F(FlyingResourceControllerTest, BurstsSpeedUpAtEachThresholdAndStartSlowAgainOnceAllLand) {
  FlyingResourceController& controller = Receiver();
  const float frame = 1.0f / 60.0f;
  struct Burst {
    int launches;
    std::vector<float> gaps;
    std::vector<int> amounts;
  };
  // Thresholds count launches of the burst: the fourth launch moves to the second row, so the
  // fifth may follow a tenth of a second after it.
  const std::vector<Burst> bursts = {
      {6, {0.3f, 0.3f, 0.3f, 0.1f, 0.1f}, {1, 1, 1, 1, 2, 2}},
      {2, {0.3f}, {1, 1}},
  };
  for (const Burst& burst : bursts) {
    // The second round uses the same controller, so its first gap of 0.3 s shows that the landing
    // of the whole first burst put the table back to its first row.
    const std::vector<double> times = LaunchTimes(controller, burst.launches);
    ASSERT_EQ(times.size(), static_cast<size_t>(burst.launches));
    for (size_t i = 0; i < burst.gaps.size(); ++i) {
      // Launches are tried once per frame, so a gap may overrun the row's delay by up to one
      // frame: 0.3 s may measure as much as about 0.317 s. The extra 1e-4 absorbs rounding.
      const double gap = times[i + 1] - times[i];
      EXPECT_GE(gap, burst.gaps[i] - 1e-4) << "launch " << i + 2;
      EXPECT_LE(gap, burst.gaps[i] + frame + 1e-4) << "launch " << i + 2;
    }
    std::vector<int> amounts;
    // The prefix "spend WOOD " is 11 characters long, so "spend WOOD 2" yields 2. Other events are
    // skipped.
    for (const std::string& e : TakeEvents())
      if (e.rfind("spend WOOD ", 0) == 0) amounts.push_back(std::stoi(e.substr(11)));
    EXPECT_EQ(amounts, burst.amounts) << "the amount per flight follows the row in force";
    // Everything has to land before the next round, because the burst lasts as long as a flight is
    // in the air.
    LandAll();
    EXPECT_EQ(controller.FlyObjectsCount, 0);
    TakeEvents();
  }
}

TEST_F(FlyingResourceControllerTest, AMultipleFlightIsDecorationAndOneCountedFlightOfTheWhole) {
  FlyingResourceController& controller = Receiver();
  struct Case {
    int createCount;
    size_t models;
  };
  for (const Case c : {Case{1, 1}, Case{4, 4}}) {
    // Pulses recorded in an earlier round would otherwise be added to this round's count.
    engine::Haptics::Current().ClearPulses();
    controller.CreateMultipleResourceView(glm::vec3(0.0f), To().GetTransform(),
                                          {ResourceType::WOOD, 7}, c.createCount, SpendLogger(),
                                          [this] { events.emplace_back("done"); });
    // With createCount 4 there are four models in the air but one counted flight, which carries
    // all 7 units. The other three must not charge, report or tap on landing.
    EXPECT_EQ(FlightsInAir(), c.models) << "createCount " << c.createCount;
    EXPECT_EQ(controller.FlyObjectsCount, 1) << "only one of them is counted";
    LandAll();
    EXPECT_EQ(TakeEvents(), (Strings{"spend WOOD 7", "value WOOD 7", "reach", "all", "done"}))
        << "createCount " << c.createCount << ": the counted flight carries the whole amount";
    EXPECT_EQ(engine::Haptics::Current().Pulses().size(), 1u)
        << "one small tap, for the counted landing only";
    // Thirty frames are half a second, longer than the 0.3 s of the first row.
    Step(30);  // past the throttle for the next case
  }
}

TEST_F(FlyingResourceControllerTest, AFlightNeverChargesBelowZeroNorMoreThanAsked) {
  struct Case {
    bool force;
    int32_t asked;
    int32_t costPerFlight;
    int32_t charged;
  };
  // A forced launch takes the whole amount asked, while an ordinary one takes the smaller of the
  // amount asked and the row's share: 5 asked with a share of 2 charges 2, and 1 asked with a
  // share of 2 charges 1. Negative requests are raised to 0.
  const std::vector<Case> cases = {
      {true, -2, 1, 0},   // the whole of a negative amount is nothing
      {false, -2, 1, 0},  // nor is a flight's share of it
      {true, 5, 1, 5},   {false, 5, 2, 2},
      {false, 1, 2, 1},  // a share larger than what is asked takes what is asked
  };
  for (const Case& c : cases) {
    // The table is replaced before the receiver is loaded, so the new controller starts with this
    // case's row. Its delay of 0 and threshold of 100 keep pacing out of the result.
    UseTable({Row(100, c.costPerFlight, 0.0f)});
    FlyingResourceController& controller = Receiver();
    ASSERT_TRUE(Launch(controller, To(), {ResourceType::WOOD, c.asked}, c.force));
    LandAll();
    const std::string amount = std::to_string(c.charged);
    // A charge of 0 still runs through the full sequence, so a caller waiting for "done" is not
    // left hanging.
    EXPECT_EQ(TakeEvents(),
              (Strings{"spend WOOD " + amount, "value WOOD " + amount, "reach", "all", "done"}))
        << "asked " << c.asked
        << (c.force ? " forced" : " per flight " + std::to_string(c.costPerFlight));
    // The old receiver has to go before the next round loads another one.
    Scene().Destroy(To());
    Step();
  }
}

// An empty table is reported in the log, and the controller falls back to 1 unit per flight and
// one accepted launch per frame for a kind, so payments still get through.
TEST_F(FlyingResourceControllerTest, WithoutAnAccelerationTableAPaymentFliesOneUnitPerFlight) {
  UseTable({});
  FlyingResourceController& controller = Receiver();
  EXPECT_TRUE(Log().Contains("EmissionResourceList")) << "the data fault is named";
  ASSERT_TRUE(Launch(controller, To(), {ResourceType::WOOD, 5}));
  EXPECT_FALSE(Launch(controller, To(), {ResourceType::WOOD, 5}));
  Step();
  EXPECT_TRUE(Launch(controller, To(), {ResourceType::WOOD, 5})) << "a frame apart";
  EXPECT_EQ(TakeEvents(), (Strings{"spend WOOD 1", "spend WOOD 1"}));
}

TEST_F(FlyingResourceControllerTest, LandingsReportTheAmountsInLaunchOrderAndTheLastEndsTheBurst) {
  FlyingResourceController& controller = Receiver();
  ASSERT_TRUE(Launch(controller, To(), {ResourceType::WOOD, 1}));
  ASSERT_TRUE(Launch(controller, To(), {ResourceType::METAL, 5}, true));
  // Nineteen frames are about 0.317 s, just past the first row's delay, and they leave the last
  // flight clearly behind the other two.
  Step(19);
  ASSERT_TRUE(Launch(controller, To(), {ResourceType::WOOD, 3}, true));
  // ResourceCosts queues the amounts in the air for each kind in launch order. A landing removes
  // its amount from the queue, so both queues are empty at the end.
  EXPECT_EQ(controller.ResourceCosts.at(ResourceType::WOOD), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(controller.ResourceCosts.at(ResourceType::METAL), (std::vector<int32_t>{5}));
  TakeEvents();

  // Stops when only the late wood flight is left. Neither of the two landings before that may
  // report "all".
  StepUntil([&] { return controller.FlyObjectsCount == 1; }, 60);
  EXPECT_EQ(TakeEvents(),
            (Strings{"value WOOD 1", "reach", "done", "value METAL 5", "reach", "done"}))
      << "the first two landed in the same frame, oldest first";
  LandAll();
  EXPECT_EQ(TakeEvents(), (Strings{"value WOOD 3", "reach", "all", "done"}));
  EXPECT_TRUE(controller.ResourceCosts.at(ResourceType::WOOD).empty());
  EXPECT_TRUE(controller.ResourceCosts.at(ResourceType::METAL).empty());
  EXPECT_EQ(controller.FlyObjectsCount, 0);
}

// A flight whose target goes never lands, but what it carries was charged at launch.
TEST_F(FlyingResourceControllerTest, AFlightWhoseTargetGoesIsSettledOnceAsIfItHadLanded) {
  FlyingResourceController& controller = Receiver();
  // The target is a separate object, so destroying it leaves the controller and its own object
  // alive.
  engine::SceneObject& elsewhere = Target({0, 0, 8});
  ASSERT_TRUE(Launch(controller, elsewhere, {ResourceType::WOOD, 4}, true));
  Step(5);
  Scene().Destroy(elsewhere);
  Step(3);
  EXPECT_EQ(FlightsInAir(), 0u);
  EXPECT_EQ(TakeEvents(), (Strings{"spend WOOD 4", "value WOOD 4", "reach", "all", "done"}));
  EXPECT_EQ(controller.FlyObjectsCount, 0) << "the burst is over, not stuck in the air";
  // A further second gives a duplicate landing the time to show up.
  Step(60);
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(FlyingResourceControllerTest, AKindWithoutAModelStillPaysAndLandsInTheNextFrame) {
  // Without a prefab there is nothing to fly. The charge is still made at once, but the landing
  // waits for the next frame and does not run inside the launch call.
  Views().ResourceViews.at(ResourceType::GLASS)->Prefab = nullptr;
  FlyingResourceController& controller = Receiver();
  ASSERT_TRUE(Launch(controller, To(), {ResourceType::GLASS, 2}, true));
  EXPECT_EQ(TakeEvents(), (Strings{"spend GLASS 2"}));
  Step();
  EXPECT_EQ(TakeEvents(), (Strings{"value GLASS 2", "reach", "all", "done"}));
}

TEST_F(FlyingResourceControllerTest, GoingToTheBackgroundSettlesTheFlightsAndSavesOnce) {
  FlyingResourceController& controller = Receiver();
  ResourceManager::AddResourceByType(ResourceType::CURRENCY, 50, false);
  // This payment callback spends from the real balance and logs nothing, which is why the expected
  // events below hold no "spend".
  ASSERT_TRUE(controller.CreateResourceView(
      glm::vec3(0.0f), To().GetTransform(), {ResourceType::CURRENCY, 30},
      [](const PlayerResourceType& paid) {
        ResourceManager::SpendResourceByType(paid, true, false);
      },
      [this] { events.emplace_back("done"); }, true));
  Step(5);
  // With the file deleted, finding it after the pause proves that the pause wrote it.
  std::filesystem::remove(Folder() / "pp.dat");
  Engine().SetApplicationPaused(true);
  EXPECT_EQ(TakeEvents(), (Strings{"value CURRENCY 30", "reach", "all", "done"}));
  EXPECT_TRUE(std::filesystem::exists(Folder() / "pp.dat"))
      << "what the settlement changed is in the file whatever order the pause hooks ran in";
  Engine().SetApplicationPaused(false);
  Step(60);
  EXPECT_EQ(FlightsInAir(), 0u) << "the settled flight does not go on after the pause";
  EXPECT_TRUE(TakeEvents().empty()) << "nothing lands twice";
  EXPECT_EQ(ResourceManager::GetResourceCountByType(ResourceType::CURRENCY, false), 60 - 30)
      << "charged once (the new game's 10 and the 50 given here)";
}

TEST_F(FlyingResourceControllerTest, ARemovedControllerSettlesWhatItHadInTheAir) {
  struct Case {
    const char* how;
    bool byBus;
  };
  for (const Case c : {Case{"DestroyFlyObject", true}, Case{"its object destroyed", false}}) {
    FlyingResourceController& controller = Receiver();
    engine::SceneObject& elsewhere = Target({0, 0, 8});
    ASSERT_TRUE(Launch(controller, elsewhere, {ResourceType::WOOD, 2}, true));
    Step(5);
    // The bus event removes only the component and leaves its object in place, whereas the other
    // way takes the whole object. Both must settle the flight that is still heading elsewhere.
    if (c.byBus)
      GEMP::Emit(GEMP::Events::DestroyFlyObject, nullptr);
    else
      Scene().Destroy(To());
    Step();
    EXPECT_EQ(TakeEvents(), (Strings{"spend WOOD 2", "value WOOD 2", "reach", "all", "done"}))
        << c.how;
    if (c.byBus) {
      EXPECT_EQ(To().GetComponent<FlyingResourceController>(), nullptr) << c.how;
    }
    Step(60);
    EXPECT_TRUE(TakeEvents().empty()) << c.how << ": the flight's own landing is not reported";
    // In the other case the receiver is already destroyed, and To() would refer to a dead object.
    if (c.byBus) Scene().Destroy(To());
    Scene().Destroy(elsewhere);
    Step();
  }
}

}  // namespace
