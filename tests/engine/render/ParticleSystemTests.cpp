/*
 * Loads a ParticleSystem from JSON in each test, advances simulated time or calls Emit, and then
 * checks the particles themselves or the quads BuildFrame makes of them. Expected counts follow
 * from rate, lifetime and elapsed time, so a change to the default fields can shift them. Tests
 * that loop over cases destroy the object and step once before loading the next, which keeps
 * systems from piling up in one scene. Shape and direction are random, so those checks test bounds
 * that hold for every particle rather than exact values.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/ImageAsset.h"
#include "engine/render/ParticleSystem.h"
#include "support/EffectsFixture.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public EffectsFixture {
 protected:
  // A system 10 units in front of the camera with the given fields.
  ParticleSystem& System(const std::string& fields) {
    // The text is joined around the argument, so it must be a complete JSON object, braces
    // included. The object is named Effect, which the log check for bad sizes relies on. The
    // reference belongs to the scene object and must not be used once that object is destroyed.
    return *Load(R"({"name": "Effect", "transform": {"position": [0, 0, 10]},
                     "components": [{"type": "ParticleSystem", "fields": )" +
                 fields + "}]}")
                .GetComponent<ParticleSystem>();
  }
};

TEST_F(ParticleSystemTest, EmissionOverTimeAndBurstsFollowTheCycle) {
  struct Case {
    const char* name;
    const char* fields;
    float seconds;
    int live;
    bool playing;
  };
  // Counts are births minus deaths. In the 1.6 s case with a 1 s cycle, the burst of 2 fires at 0
  // and 1 s and the burst of 7 at 0.5 and 1.5 s: 4 + 14 = 18, with none dead yet. In the looping
  // case only the last 0.5 s of births are alive: 10 * 0.5 = 5.
  const Case cases[] = {
      {"ten a second for one second", R"({"rateOverTime": 10, "startLifetime": 5})", 1.0f, 10,
       true},
      {"capped by maxParticles", R"({"rateOverTime": 1000, "maxParticles": 20})", 1.0f, 20, true},
      {"a rate beyond any count", R"({"rateOverTime": 1e30, "maxParticles": 20})", 0.1f, 20, true},
      {"not yet at the burst", R"({"rateOverTime": 0, "duration": 1, "bursts": [
           {"time": 0.5, "count": 7}]})",
       0.4f, 0, true},
      {"burst fired once", R"({"rateOverTime": 0, "duration": 1, "bursts": [
           {"time": 0.5, "count": 7}]})",
       0.9f, 7, true},
      {"burst again in the next cycle", R"({"rateOverTime": 0, "duration": 1, "bursts": [
           {"time": 0.5, "count": 7}, {"time": 0, "count": 2}]})",
       1.6f, 18, true},
      {"looping keeps emitting", R"({"duration": 1, "rateOverTime": 10, "startLifetime": 0.5})",
       3.0f, 5, true},
      {"one cycle ends and its particles die",
       R"({"duration": 1, "looping": false, "rateOverTime": 10, "startLifetime": 0.5})", 3.0f, 0,
       false},
      {"not played on awake", R"({"playOnAwake": false})", 1.0f, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem& system = System(c.fields);
    StepSeconds(c.seconds);
    EXPECT_EQ(system.ParticleCount(), c.live);
    EXPECT_EQ(system.IsPlaying(), c.playing);
    // Every case loads an object with the same name, so the old one goes and the scene gets a step
    // before the next is loaded.
    Scene().Destroy(system.GetSceneObject());
    Step();
  }
}

TEST_F(ParticleSystemTest, EmittedParticlesLiveTheirLifetimeWhetherPlayingOrNot) {
  ParticleSystem& system = System(R"({"playOnAwake": false, "startLifetime": 1})");
  // Emit works on a system that never started playing, and leaves it not playing.
  system.Emit(5);
  EXPECT_EQ(system.ParticleCount(), 5) << "at once, not on the next update";
  EXPECT_FALSE(system.IsPlaying());
  // The two steps bracket the lifetime of 1 s: at 0.9 s all five still live, at 1.1 s all are
  // gone.
  StepSeconds(0.9f);
  EXPECT_EQ(system.ParticleCount(), 5);
  StepSeconds(0.2f);
  EXPECT_EQ(system.ParticleCount(), 0);

  // The system is empty here, so the count of 3 comes from the new cap alone and not from
  // leftovers.
  system.SetMaxParticles(3);
  system.Emit(5);
  EXPECT_EQ(system.ParticleCount(), 3) << "Emit respects the cap too";
  system.Clear();
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsLiveParticlesFinish) {
  ParticleSystem& system = System(R"({"rateOverTime": 10, "startLifetime": 1})");
  StepSeconds(0.5f);
  ASSERT_EQ(system.ParticleCount(), 5);
  system.Stop();
  EXPECT_FALSE(system.IsPlaying());
  // The five were born within the first 0.5 s, so the oldest is at most 0.9 s old after this step.
  // The next 0.7 s bring even the youngest past its lifetime of 1 s.
  StepSeconds(0.4f);
  EXPECT_EQ(system.ParticleCount(), 5) << "none new, none old enough to die";
  StepSeconds(0.7f);
  EXPECT_EQ(system.ParticleCount(), 0);

  system.Play();
  EXPECT_TRUE(system.IsPlaying());
  StepSeconds(0.5f);
  EXPECT_EQ(system.ParticleCount(), 5) << "Play starts a fresh cycle";
}

TEST_F(ParticleSystemTest, ParticlesFlyAtTheirSpeedAndFallWithGravity) {
  ParticleSystem& system = System(
      R"({"playOnAwake": false, "shape": "Point", "startSpeed": 2, "gravity": 0.5,
          "simulationSpace": "World"})");
  // World space lets positions be compared directly with the object's place at z = 10. Each of the
  // twenty may fly its own way, so the launch velocity is worked out per particle below.
  system.Emit(20);
  StepSeconds(1.0f);
  ASSERT_EQ(system.ParticleCount(), 20);
  for (const ParticleSystem::Particle& p : system.Particles()) {
    // Gravity only changes the vertical part: after 1 s it took 0.5 * 9.81 off it.
    const glm::vec3 start(0, 0, 10);
    const glm::vec3 launch = p.velocity + glm::vec3(0, 0.5f * 9.81f, 0);
    EXPECT_NEAR(glm::length(launch), 2.0f, 1e-3f) << "launched at startSpeed";
    // The distance fallen is half of g t^2 with g = 0.5 * 9.81 and t = 1, about 2.45 units. The
    // tolerance of 0.05 leaves room for motion being summed in steps instead of solved exactly.
    const glm::vec3 fallen = start + launch * 1.0f - glm::vec3(0, 0.25f * 9.81f, 0);
    EXPECT_TRUE(NearPoint(p.position, fallen, 0.05f)) << "half of g t^2 below the straight path";
  }
}

TEST_F(ParticleSystemTest, ShapesDecideWhereParticlesStartAndWhichWayTheyFly) {
  struct Case {
    const char* name;
    const char* fields;
    // Checks one particle launched from an unrotated object at the origin.
    bool (*fits)(glm::vec3 start, glm::vec3 direction);
  };
  const Case cases[] = {
      {"point: from the origin", R"({"shape": "Point"})",
       [](glm::vec3 s, glm::vec3) { return glm::length(s) < 1e-5f; }},
      {"sphere: inside the radius, outward", R"({"shape": "Sphere", "radius": 2})",
       [](glm::vec3 s, glm::vec3 d) {
         // A start at the very centre has no outward direction and normalizing it would divide by
         // zero, so the length test must come before the dot product.
         return glm::length(s) <= 2.0f + 1e-4f &&
                (glm::length(s) < 1e-4f || glm::dot(glm::normalize(s), d) > 0.999f);
       }},
      {"cone: on the disc, within the angle of +z", R"({"shape": "Cone", "radius": 1,
           "angle": 30})",
       [](glm::vec3 s, glm::vec3 d) {
         // The direction has unit length, so its z is the cosine of its angle to +z: at least cos
         // 30, about 0.866, means within the cone.
         return std::abs(s.z) < 1e-5f && glm::length(s) <= 1.0f + 1e-4f &&
                d.z >= std::cos(glm::radians(30.0f)) - 1e-4f;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& system = System(c.fields);
    // System places the object at z = 10. At the origin and unrotated, positions read the same in
    // local and world space, so the checks can measure from zero.
    system.GetTransform().SetPosition({0, 0, 0});
    // The speed must not be zero, since the velocity is normalized below.
    system.SetStartSpeed(1.0f);
    // These systems play on awake, so stopping them leaves Emit as the source of new particles.
    system.Stop();
    system.Emit(200);
    glm::vec3 spread(0.0f);
    for (const ParticleSystem::Particle& p : system.Particles()) {
      EXPECT_TRUE(c.fits(p.position, glm::normalize(p.velocity)))
          << "start (" << p.position.x << ", " << p.position.y << ", " << p.position.z << ")";
      spread += glm::abs(p.velocity);
    }
    // If every particle flew straight along +z the sum would be 0. Over 200 particles at speed 1,
    // more than 10 asks for an average sideways part above 0.05.
    EXPECT_GT(spread.x, 10.0f) << "directions are spread, not all alike";
    Scene().Destroy(system.GetSceneObject());
    Step();
  }
}

TEST_F(ParticleSystemTest, ConesFollowTheObjectAndWorldParticlesStayBehind) {
  // Radius 0 and angle 0 shrink the cone to one start point and one direction, which makes a
  // random shape predictable. The two systems differ only in simulation space.
  ParticleSystem& local = System(R"({"playOnAwake": false, "shape": "Cone", "radius": 0,
                                      "angle": 0, "startSpeed": 1, "gravity": 1})");
  ParticleSystem& world = System(R"({"playOnAwake": false, "shape": "Cone", "radius": 0,
                                      "angle": 0, "startSpeed": 1, "gravity": 1,
                                      "simulationSpace": "World"})");
  for (ParticleSystem* system : {&local, &world}) {
    // Forward turned to point up.
    system->GetTransform().SetEulerAngles({-90, 0, 0});
    // The turn comes before Emit because the launch direction is taken from the object when the
    // particle is born.
    system->Emit(1);
  }
  EXPECT_TRUE(NearPoint(world.Particles()[0].velocity, {0, 1, 0}, 1e-5f));
  StepSeconds(1.0f);
  // Moving both objects only after the flight separates the two spaces: the local particle is
  // carried to x = 5, the world one keeps x = 0.
  for (ParticleSystem* system : {&local, &world}) system->GetTransform().SetPosition({5, 0, 10});
  const engine::RenderFrame& frame = BuildFrame();
  ASSERT_EQ(frame.world.size(), 2u);
  // Up at startSpeed, and down with gravity in world terms whichever way the object is turned.
  const float height = 1.0f - 0.5f * engine::ParticleSystem::kGravity;
  EXPECT_TRUE(NearPoint(QuadCentre(frame.world[0], 0), {5, height, 10}, 0.1f)) << "moved along";
  EXPECT_TRUE(NearPoint(QuadCentre(frame.world[1], 0), {0, height, 10}, 0.1f)) << "stayed";
}

TEST_F(ParticleSystemTest, TheSameSeedRepeatsTheSameRun) {
  auto run = [this](uint32_t seed) {
    // Seeding comes before the system is loaded, so that every random draw of the run, from its
    // first particle on, comes from the same sequence.
    engine::Random::InitState(seed);
    ParticleSystem& system = System(R"({"shape": "Sphere", "rateOverTime": 30,
                                        "gravity": 1, "simulationSpace": "World"})");
    StepSeconds(0.5f);
    std::vector<glm::vec3> positions;
    // Positions are copied out because the system is destroyed before the run returns.
    for (const ParticleSystem::Particle& p : system.Particles()) positions.push_back(p.position);
    Scene().Destroy(system.GetSceneObject());
    Step();
    return positions;
  };
  const std::vector<glm::vec3> first = run(7);
  // 30 a second for 0.5 s. The count guards the comparisons below, which would mean nothing for
  // two empty runs.
  ASSERT_EQ(first.size(), 15u);
  // Exact equality of floats is intended: the same seed and the same steps must give identical
  // results, not merely close ones.
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

TEST_F(ParticleSystemTest, SubmitsOneCameraFacingQuadPerParticleBackToFront) {
  ParticleSystem& system =
      System(R"({"playOnAwake": false, "shape": "Sphere", "radius": 3, "startSpeed": 0,
                 "startSize": 0.5, "startLifetime": 2, "startColor": [1, 1, 1, 1],
                 "endColor": [1, 0, 0, 0], "sprite": "WhiteSquare"})");
  // An off-axis, tilted camera makes the facing and sorting checks meaningful; quads simply
  // aligned with the world axes would fail them.
  MainCamera().GetTransform().SetPosition({2, 3, -4});
  MainCamera().GetTransform().SetEulerAngles({20, -10, 0});
  system.Emit(30);
  StepSeconds(1.0f);

  const engine::RenderFrame& frame = BuildFrame();
  ASSERT_EQ(frame.world.size(), 1u) << "one batch for the whole system";
  const engine::WorldGeometry& geometry = frame.world[0];
  // Four corners and two triangles of three indices for each particle.
  ASSERT_EQ(geometry.vertices.size(), 30u * 4);
  ASSERT_EQ(geometry.indices.size(), 30u * 6);
  EXPECT_EQ(geometry.blend, engine::BlendMode::Alpha);
  ASSERT_TRUE(geometry.texture.asset);
  EXPECT_EQ(geometry.texture.asset->Name(), "WhiteSquare");
  EXPECT_TRUE(FacesTheCamera(geometry));

  const glm::vec3 forward = MainCamera().GetTransform().Forward();
  const glm::vec3 right = MainCamera().GetTransform().Right();
  float previousDepth = 1e9f;
  for (size_t q = 0; q < 30; ++q) {
    // Depth is measured along the view direction from the camera position set above, not as plain
    // distance. It may only shrink from quad to quad, so that nearer particles blend over farther
    // ones.
    const float depth = glm::dot(QuadCentre(geometry, q) - glm::vec3(2, 3, -4), forward);
    EXPECT_LE(depth, previousDepth + 1e-4f) << "quad " << q << " is nearer than the one after";
    previousDepth = depth;
    const glm::vec3 edge =
        geometry.vertices[4 * q + 1].position - geometry.vertices[4 * q].position;
    EXPECT_TRUE(NearPoint(edge, right * 0.5f, 1e-4f)) << "startSize wide along the camera's right";
  }
  // Half way through their lives.
  const glm::vec4 color = geometry.vertices[0].color;
  // At 1 s of a 2 s life the colour is midway from (1, 1, 1, 1) to (1, 0, 0, 0), which is (1, 0.5,
  // 0.5, 0.5). All were emitted together, so any vertex would do.
  EXPECT_NEAR(color.g, 0.5f, 0.01f);
  EXPECT_NEAR(color.a, 0.5f, 0.01f);
  EXPECT_NEAR(color.r, 1.0f, 1e-5f);

  system.SetBlend(engine::BlendMode::Additive);
  EXPECT_EQ(BuildFrame().world[0].blend, engine::BlendMode::Additive);
  system.Clear();
  EXPECT_TRUE(BuildFrame().world.empty()) << "no batch without particles";
}

TEST_F(ParticleSystemTest, DisablingClearsAndEnablingPlaysOnAwakeAgain) {
  ParticleSystem& system = System(R"({"rateOverTime": 10})");
  StepSeconds(0.5f);
  ASSERT_GT(system.ParticleCount(), 0);
  system.GetSceneObject().SetActive(false);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsPlaying());
  system.GetSceneObject().SetActive(true);
  EXPECT_TRUE(system.IsPlaying());
  // Half a second had already run, so zero shows a new cycle rather than a resumed one.
  EXPECT_FLOAT_EQ(system.CycleTime(), 0.0f);
}

TEST_F(ParticleSystemTest, BadSizesAreReportedAndMadeSafe) {
  struct Case {
    const char* fields;
    const char* field;
    int maxParticles;
  };
  // The last case leaves maxParticles out, so its 1000 is the default, untouched by the repair of
  // the duration.
  const Case cases[] = {
      {R"({"maxParticles": -4})", "maxParticles", 0},
      {R"({"maxParticles": 2000000000})", "maxParticles", ParticleSystem::kParticleLimit},
      {R"({"duration": 0, "rateOverTime": 5})", "duration", 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // Without clearing, a message from an earlier case with the same field could satisfy the check
    // below.
    Log().lines.clear();
    ParticleSystem& system = System(c.fields);
    EXPECT_TRUE(Log().Contains(std::string("ParticleSystem on Effect: ") + c.field)) << c.field;
    EXPECT_EQ(system.MaxParticles(), c.maxParticles);
    // Stepping shows that the repaired values can be simulated, including a cycle that was given
    // as zero long.
    StepSeconds(0.2f);
    EXPECT_GE(system.Duration(), ParticleSystem::kMinDuration);
    Scene().Destroy(system.GetSceneObject());
    Step();
  }
}

}  // namespace
