// Collision with a level's worth of scenery: a ground, N static props (a solid box each), a few
// trigger areas on the ground like piles' (they stand still, so they never pair with the ground
// they touch) and a character standing still or walking in the open. Beside it, raw Bullet stepping
// the same bodies: the floor for the engine's own step.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr float kSpacing = 3.0f;
constexpr int kRow = 40;
constexpr int kAreas = 8;
constexpr float kAreaRadius = 1.5f;
constexpr float kFrame = 1.0f / 60.0f;

glm::vec3 PropPosition(int i) {
  return {static_cast<float>(i % kRow) * kSpacing, 1.0f, static_cast<float>(i / kRow) * kSpacing};
}

// Along the far side of the level, touching the ground.
glm::vec3 AreaPosition(int i) {
  return {static_cast<float>(i) * 2.0f * kSpacing, 0.5f, -2.0f * kSpacing};
}

struct Level {
  explicit Level(int props) {
    engine::Scene& scene = engine.GetScene();
    engine::SceneObject& ground = scene.CreateObject("Ground");
    ground.GetTransform().SetPosition({60.0f, -0.5f, 60.0f});
    ground.AddComponent<engine::BoxCollider>().SetSize({200.0f, 1.0f, 200.0f});
    for (int i = 0; i < props; ++i) {
      engine::SceneObject& prop = scene.CreateObject("Prop");
      prop.GetTransform().SetPosition(PropPosition(i));
      prop.AddComponent<engine::BoxCollider>().SetSize({1.0f, 2.0f, 1.0f});
    }
    for (int i = 0; i < kAreas; ++i) {
      engine::SceneObject& area = scene.CreateObject("Area");
      area.GetTransform().SetPosition(AreaPosition(i));
      auto& sphere = area.AddComponent<engine::SphereCollider>();
      sphere.SetTrigger(true);
      sphere.SetRadius(kAreaRadius);
    }
    // Between the first two rows of props: an open lane.
    engine::SceneObject& player = scene.CreateObject("Player");
    player.GetTransform().SetPosition({1.5f, 1.1f, kSpacing * 0.5f});
    character = &player.AddComponent<engine::CharacterController>();
    engine.RunFrames(2, kFrame);
  }

  // Along the lane and back, pressing down as gravity would.
  void Walk(int frame) {
    const float way = (frame / 240) % 2 == 0 ? 1.0f : -1.0f;
    character->Move(glm::vec3(way * 4.0f, -1.0f, 0.0f) * kFrame);
  }

  engine::Engine engine;
  engine::CharacterController* character = nullptr;
};

void BM_CollisionIdle(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  for (auto _ : state) level.engine.RunFrames(1, kFrame);
}
BENCHMARK(BM_CollisionIdle)->Arg(0)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

void BM_CollisionWalking(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  int frame = 0;
  for (auto _ : state) {
    level.Walk(frame++);
    level.engine.RunFrames(1, kFrame);
  }
}
BENCHMARK(BM_CollisionWalking)
    ->Arg(0)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Unit(benchmark::kMicrosecond);

// The engine's fixed step alone over the level, against raw Bullet below.
void BM_TriggerStep(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  engine::PhysicsWorld& world = level.engine.Service<engine::PhysicsWorld>();
  for (auto _ : state) world.FixedStep(0.02f);
}
BENCHMARK(BM_TriggerStep)->Arg(1600)->Unit(benchmark::kMicrosecond);

// The same bodies straight in Bullet, filtered as the engine filters them (a pair needs a trigger
// and a moving side, only moving bodies stay awake): the least a step with these triggers can
// cost.
void BM_TriggerStepRawBullet(benchmark::State& state) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &configuration);
  world.setForceUpdateAllAabbs(false);
  btBoxShape groundShape({100.0f, 0.5f, 100.0f});
  btBoxShape propShape({0.5f, 1.0f, 0.5f});
  btSphereShape areaShape(kAreaRadius);
  std::vector<std::unique_ptr<btCollisionObject>> bodies;
  // Standing solids, standing triggers and the moving character: the kinds in this level.
  struct Kind {
    int group;
    int mask;
    bool trigger;
    bool moving;
  };
  constexpr Kind kScenery{1, 0, false, false};
  constexpr Kind kArea{2, 4, true, false};
  constexpr Kind kCharacter{4, 2, false, true};
  const auto add = [&](btCollisionShape& shape, glm::vec3 at, Kind kind) {
    auto& body = bodies.emplace_back(std::make_unique<btCollisionObject>());
    body->setCollisionShape(&shape);
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), {at.x, at.y, at.z}));
    body->forceActivationState(kind.moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (kind.trigger) body->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    world.addCollisionObject(body.get(), kind.group, kind.mask);
  };
  add(groundShape, {60.0f, -0.5f, 60.0f}, kScenery);
  for (int i = 0; i < static_cast<int>(state.range(0)); ++i)
    add(propShape, PropPosition(i), kScenery);
  for (int i = 0; i < kAreas; ++i) add(areaShape, AreaPosition(i), kArea);
  btCapsuleShape capsule(0.5f, 1.0f);
  add(capsule, {1.5f, 1.1f, kSpacing * 0.5f}, kCharacter);
  world.performDiscreteCollisionDetection();
  for (auto _ : state) {
    world.performDiscreteCollisionDetection();
    benchmark::DoNotOptimize(dispatcher.getNumManifolds());
  }
  for (auto& body : bodies) world.removeCollisionObject(body.get());
}
BENCHMARK(BM_TriggerStepRawBullet)->Arg(1600)->Unit(benchmark::kMicrosecond);

}  // namespace
