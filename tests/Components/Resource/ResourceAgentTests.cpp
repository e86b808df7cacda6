/*
 * Checks single resource flights: their timing, path, scale, spin and arrival callback. Fly goes
 * through GameUtils::CreateResourceView to reach an object, while Throw sets up a ResourceAgent
 * directly to land on a scattered point. Both report to Arrived, which counts the arrival and
 * copies the model's transform into landed_. The tests then read that copy, because the model
 * itself is gone after the frame in which it arrives.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Components/Resource/FlightFixture.h"
#include "Scripts/Components/Resource/ResourceAgent.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

using MoveType = ResourceAgent::AgentMoveType;

class ResourceAgentTest : public FlightFixture {
 protected:
  ResourceAgentTest() { GiveModel(ResourceType::WOOD, "WOODModel"); }

  // The model as it was drawn in the frame it arrived: it is gone once that frame ends.
  struct Landing {
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{0.0f};
  };

  // A flight of wood from the origin to target.
  ResourceAgent* Fly(engine::SceneObject& target, float flyTime) {
    // The callback looks the model up by name when the flight arrives, so a test should have only
    // one WOODModel in the scene at a time.
    return GameUtils::CreateResourceView(
        glm::vec3(0.0f), target.GetTransform(), ResourceType::WOOD, true,
        [this] { Arrived(*Find("WOODModel")); }, 1.0f, flyTime);
  }
  // A throw of a fresh model from `from`.
  ResourceAgent& Throw(glm::vec3 from, float flyTime) {
    engine::SceneObject& model = Scene().CreateObject("Thrown");
    model.GetTransform().SetPosition(from);
    auto& agent = model.AddComponent<ResourceAgent>();
    agent.Init(glm::vec3(3, 0, 0), 0.5f, 2.0f, flyTime);
    agent.OnReachTarget.Add([this, &model] { Arrived(model); });
    return agent;
  }
  void Arrived(const engine::SceneObject& model) {
    ++arrivals_;
    const engine::Transform& t = model.GetTransform();
    landed_ = {t.Position(), t.Rotation(), t.LocalScale()};
  }
  // The loop can end only because Find stops returning an object once Destroy has been called on
  // it.
  void ClearTargets() {
    while (engine::SceneObject* target = Find("Target")) Scene().Destroy(*target);
    Step();
  }

  int arrivals_ = 0;
  Landing landed_;
};

TEST_F(ResourceAgentTest, ADirectFlightFollowsItsTargetAndArrivesOnceAfterItsFlyTime) {
  engine::SceneObject& target = Target({4, 0, 0});
  ASSERT_TRUE(Fly(target, 0.5f));
  ASSERT_TRUE(Find("WOODModel"));
  Step(10);
  // Moved after 10 of about 30 frames. The flight must end at the new place without taking any
  // longer.
  target.GetTransform().SetPosition({0, 2, 6});
  const int frames = 10 + StepUntil([&] { return arrivals_ > 0; }, 60);
  EXPECT_NEAR(frames, 30, 1) << "half a second at 60 frames a second";
  EXPECT_NEAR(glm::distance(landed_.position, glm::vec3(0, 2, 6)), 0.0f, 1e-5f)
      << "drawn at the target's current place when it arrives";
  EXPECT_FALSE(Find("WOODModel")) << "the model goes in the frame it arrives";
  Step(30);
  EXPECT_EQ(arrivals_, 1);
}

TEST_F(ResourceAgentTest, AFlightOfNoTimeLandsAtOnceEvenWhileTimeStandsStill) {
  // With time stopped and a fly time of 0, elapsed time over fly time would be 0 / 0, and a
  // comparison with NaN would not end the flight.
  engine::Time::SetTimeScale(0.0f);
  ASSERT_TRUE(Fly(Target({4, 0, 0}), 0.0f));
  Step();
  // The time scale is shared by the whole program, so it is put back before the checks.
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(arrivals_, 1) << "no progress of 0 / 0 that never arrives";
  EXPECT_NEAR(glm::distance(landed_.position, glm::vec3(4, 0, 0)), 0.0f, 1e-6f);
}

TEST_F(ResourceAgentTest, ATargetDestroyedMidFlightTakesTheModelAndTheArrivalWithIt) {
  engine::SceneObject& target = Target({4, 0, 0});
  ASSERT_TRUE(Fly(target, 0.5f));
  Step(10);
  Scene().Destroy(target);
  Step();
  EXPECT_FALSE(Find("WOODModel"));
  Step(60);
  // On its own an agent drops the arrival when its target goes. Settling what the flight carried
  // is left to the controller that launched it.
  EXPECT_EQ(arrivals_, 0);
}

TEST_F(ResourceAgentTest, TheScaleGoesFromTheStartScaleToTheEndScaleOfItsKind) {
  DistinctScales();
  struct Case {
    const char* what;
    bool thrown;
    float endScale;
  };
  // Both kinds start at 0.2. Halfway, the flight to an object should measure 0.2 + 1.3 * 0.5 =
  // 0.85 and the throw 0.2 - 0.15 * 0.5 = 0.125.
  for (const Case& c : {Case{"a flight to an object grows", false, 1.5f},
                        Case{"a throw shrinks away", true, 0.05f}}) {
    SCOPED_TRACE(c.what);
    ResourceAgent* agent = c.thrown ? &Throw({0, 0, 0}, 1.0f) : Fly(Target({4, 0, 0}), 0.5f);
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->GetTransform().LocalScale(), glm::vec3(0.2f)) << "set when it starts";
    arrivals_ = 0;
    // The throw needs about 60 frames, so 70 leave a margin.
    for (int frame = 0; frame < 70; ++frame) {
      Step();
      // Must come before the agent is used again: once it has arrived, its model is destroyed and
      // the pointer is dead.
      if (arrivals_ > 0) break;
      const glm::vec3 scale = agent->GetTransform().LocalScale();
      const float expected = 0.2f + (c.endScale - 0.2f) * agent->LerpValue();
      ASSERT_NEAR(scale.x, expected, 1e-5f) << "at progress " << agent->LerpValue();
      EXPECT_EQ(scale, glm::vec3(scale.x)) << "on all axes";
    }
    ASSERT_EQ(arrivals_, 1);
    EXPECT_NEAR(glm::distance(landed_.scale, glm::vec3(c.endScale)), 0.0f, 1e-6f)
        << "drawn at the end scale";
    ClearTargets();
  }
}

// Fly times of 0.2 s and 3 s both land after about 60 frames, so an arc does not use the fly time
// for its duration.
TEST_F(ResourceAgentTest, AnArcLandsAfterOneSecondWhateverTheFlyTimeAndSpins) {
  struct Case {
    const char* what;
    MoveType movement;
    float flyTime;
  };
  for (const Case& c :
       {Case{"a quick throw", MoveType::ToAir, 0.2f}, Case{"a slow throw", MoveType::ToAir, 3.0f},
        Case{"an arc to an object", MoveType::Parabola, 3.0f}}) {
    SCOPED_TRACE(c.what);
    arrivals_ = 0;
    const glm::vec3 from(1, 0.5f, -2);
    ResourceAgent& agent = Throw(from, c.flyTime);
    engine::SceneObject* target = nullptr;
    if (c.movement == MoveType::Parabola) {
      target = &Target({-3, 0, 4});
      // The second Init turns the throw towards an object, and SetMovementType then selects the
      // arc explicitly.
      agent.Init(target->GetTransform(), true, 2.0f, c.flyTime);
      agent.SetMovementType(c.movement);
    } else {
      EXPECT_LE(glm::distance(agent.DestinationPoint(), from + glm::vec3(3, 0, 0)), 0.5f)
          << "scattered within the offset factor";
    }
    const glm::vec3 end = target ? target->GetTransform().Position() : agent.DestinationPoint();
    Step(30);
    // For the arc to an object the ends lie at heights 0.5 and 0, so the model must be above 0.25
    // + 0.99 = 1.24. The missing 0.01 allows for frame 30 not falling exactly on the middle.
    EXPECT_GT(agent.GetTransform().Position().y, (from.y + end.y) * 0.5f + 0.99f)
        << "at the middle it has risen by at least the least height";
    const int frames = 30 + StepUntil([&] { return arrivals_ > 0; }, 60);
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_NEAR(glm::distance(landed_.position, end), 0.0f, 1e-4f) << "lands on its point";
    // For a unit quaternion w is the cosine of half the angle, so 0.999 stands for a turn of about
    // 5 degrees. The absolute value is taken because q and -q are the same rotation.
    EXPECT_LT(glm::abs(landed_.rotation.w), 0.999f) << "it has turned on the way";
    Step();
    EXPECT_EQ(arrivals_, 1);
    ClearTargets();
  }
}

TEST_F(ResourceAgentTest, AThrowDrawsFromTheSeededGenerator) {
  // Seeding right before the throw makes the landing point depend on the seed alone, so equal
  // seeds must match exactly.
  auto landing = [&](uint32_t seed) {
    engine::Random::InitState(seed);
    return Throw({0, 0, 0}, 1.0f).DestinationPoint();
  };
  const glm::vec3 first = landing(5);
  EXPECT_EQ(landing(5), first);
  EXPECT_NE(landing(6), first);
}

TEST_F(ResourceAgentTest, AKindWithoutAModelIsOneLineNamingItAndNoFlight) {
  struct Case {
    const char* what;
    void (*strip)(ResourceViewData&);
  };
  // The order matters: the first case reaches the entry with at(), which would throw if the second
  // had already erased it.
  const Case cases[] = {
      {"an entry without a model",
       [](ResourceViewData& v) { v.ResourceViews.at(ResourceType::GLASS)->Prefab = nullptr; }},
      {"no entry at all", [](ResourceViewData& v) { v.ResourceViews.erase(ResourceType::GLASS); }},
  };
  engine::SceneObject& target = Target({4, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.strip(Views());
    const size_t objects = Scene().Objects().size();
    const size_t lines = Log().lines.size();
    EXPECT_EQ(
        GameUtils::CreateResourceView(
            glm::vec3(0.0f), target.GetTransform(), ResourceType::GLASS, true, [] {}, 1.0f, 0.5f),
        nullptr);
    ASSERT_EQ(Log().lines.size(), lines + 1);
    EXPECT_NE(Log().lines.back().text.find("GLASS"), std::string::npos) << Log().lines.back().text;
    // A refused flight must not leave a half-built object in the scene.
    EXPECT_EQ(Scene().Objects().size(), objects);
    Step();
  }
}

}  // namespace
