/*
 * Simulates a pool of particles and turns the live ones into camera-facing quads. Each update ages
 * and moves the living before it advances the emission cycle, so the dead free their places first
 * and a new particle is drawn once where it started. Emission from bursts, the rate or a direct
 * call passes through Emit, which keeps the pool within its cap. Two flags carry the state: one
 * while a cycle emits, the other until its last particle has died. Submit leaves the simulation
 * untouched and writes only its scratch list of depths.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/ViewFacing.h"

namespace engine {

namespace {

// Slices of a sphere of equal height have equal area, so an even z and an even angle give even
// directions with no crowding at the poles. A z of 0.6 leaves a ring of radius 0.8, and the result
// has length 1. The max keeps rounding from handing sqrt a negative number.
glm::vec3 RandomDirection() {
  const float z = Random::Range(-1.0f, 1.0f);
  const float around = Random::Range(0.0f, glm::two_pi<float>());
  const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {ring * std::cos(around), ring * std::sin(around), z};
}

struct Launch {
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// Positions and directions are in the object's space. The direction has length 1 for each shape,
// so Spawn can multiply it by the speed directly.
Launch SampleShape(ParticleShape shape, float radius, float angleDegrees) {
  switch (shape) {
    case ParticleShape::Point:
      return {glm::vec3(0.0f), RandomDirection()};
    case ParticleShape::Sphere: {
      const glm::vec3 direction = RandomDirection();
      // The cube root spreads starts evenly through the volume rather than bunching at the centre.
      return {direction * (radius * std::cbrt(Random::Value())), direction};
    }
    case ParticleShape::Cone:
      break;
  }
  // One draw sets both how far out on the disc a particle starts and how far it leans, so the
  // cone opens from the disc's rim; with no radius it is a cone of directions from a point.
  const float out = std::sqrt(Random::Value());
  const float around = Random::Range(0.0f, glm::two_pi<float>());
  // The square root above spreads starts evenly over the disc's area. With radius 1 and angle 25,
  // a draw of 0.25 gives 0.5: the particle starts halfway out and leans 12.5 degrees.
  const float lean = glm::radians(std::clamp(angleDegrees, 0.0f, 90.0f)) * out;
  const glm::vec3 radial(std::cos(around), std::sin(around), 0.0f);
  return {radial * (radius * out), radial * std::sin(lean) + glm::vec3(0.0f, 0.0f, std::cos(lean))};
}

glm::vec4 Mix(const Color& a, const Color& b, float t) {
  return ToVec4(a) + (ToVec4(b) - ToVec4(a)) * t;
}

}  // namespace

void ParticleBurst::Fields(FieldVisitor& v) {
  v.Field("time", time);
  v.Field("count", count);
}

void ParticleSystem::Fields(FieldVisitor& v) {
  v.Field("duration", duration_);
  v.Field("looping", looping_);
  v.Field("playOnAwake", playOnAwake_);
  v.Field("startLifetime", startLifetime_);
  v.Field("startSpeed", startSpeed_);
  v.Field("startSize", startSize_);
  v.Field("startColor", startColor_);
  v.Field("endColor", endColor_);
  v.Field("gravity", gravity_);
  v.Field("rateOverTime", rateOverTime_);
  v.Field("bursts", bursts_);
  v.Field("shape", shape_);
  v.Field("radius", radius_);
  v.Field("angle", angle_);
  v.Field("maxParticles", maxParticles_);
  v.Field("sprite", sprite_);
  v.Field("blend", blend_);
  v.Field("simulationSpace", simulationSpace_);
}

// Pulling the cycle time back keeps the time left in AdvanceCycle from going negative when the
// duration shrinks mid-cycle.
void ParticleSystem::SetDuration(float seconds) {
  duration_ = std::max(seconds, kMinDuration);
  cycleTime_ = std::min(cycleTime_, duration_);
}

// Particles cut here are those at the end of the storage, not the oldest, since Simulate reorders
// them. Spans from Particles() do not survive this call.
void ParticleSystem::SetMaxParticles(int count) {
  maxParticles_ = std::clamp(count, 0, kParticleLimit);
  if (ParticleCount() > maxParticles_) particles_.resize(static_cast<size_t>(maxParticles_));
  particles_.shrink_to_fit();
  particles_.reserve(static_cast<size_t>(maxParticles_));
  drawOrder_.clear();
  drawOrder_.shrink_to_fit();
  drawOrder_.reserve(static_cast<size_t>(maxParticles_));
}

// Fields hands out the raw members, past the setters' limits, so bad values are reported here
// first and then put through the setters.
void ParticleSystem::CheckFields() {
  const std::string owner = "ParticleSystem on " + GetSceneObject().Name() + ": ";
  if (maxParticles_ < 0 || maxParticles_ > kParticleLimit)
    Log::Error(owner + "maxParticles " + std::to_string(maxParticles_) + " is outside 0.." +
               std::to_string(kParticleLimit));
  // Written as a negation so that NaN, which fails every comparison, is reported too.
  if (!(duration_ >= kMinDuration))
    Log::Error(owner + "duration " + std::to_string(duration_) + " is below " +
               std::to_string(kMinDuration) + " s");
  // Only reported: Emit's loop does not run for a negative count.
  for (const ParticleBurst& burst : bursts_)
    if (burst.count < 0)
      Log::Error(owner + "a burst has a negative count " + std::to_string(burst.count));
  // std::max would return a NaN given as its first argument, so it is replaced before SetDuration
  // sees it.
  SetDuration(std::isnan(duration_) ? kMinDuration : duration_);
  SetMaxParticles(maxParticles_);
}

void ParticleSystem::OnCreate() {
  CheckFields();
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake_) StartCycle();
}

// Without Stop, the emitting flag would survive and StartCycle would return early on the next
// enable.
void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->StartCycle();
}

void ParticleSystem::StartCycle() {
  // Only emission blocks a restart: a finished cycle whose particles are still alive can be
  // started again.
  if (emitting_) return;
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0.0f;
  emissionDebt_ = 0.0f;
}

void ParticleSystem::Stop() {
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && ParticleCount() < maxParticles_; ++i) Spawn();
}

// Runs whether playing or not, so particles left after Stop or made by Emit still move and die.
void ParticleSystem::OnUpdate() {
  const float dt = Time::DeltaTime();
  Simulate(dt);
  AdvanceCycle(dt);
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Simulate(float dt) {
  glm::vec3 gravity(0.0f, -kGravity * gravity_, 0.0f);
  // Local velocities are turned by the object when drawn, so gravity is turned the other way first
  // and still pulls down in the world.
  if (simulationSpace_ == SimulationSpace::Local)
    gravity = glm::inverse(GetTransform().Rotation()) * gravity;
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // Order does not matter (drawing sorts), so the last one fills the gap.
      p = particles_.back();
      particles_.pop_back();
      // The index stays put because the particle moved into this slot has not been aged yet.
      continue;
    }
    // Velocity changes before position, so the result depends on the step: from rest with gravity
    // 1, a step of 0.1 s gives -0.981 and a move of -0.0981.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
}

// Splits a step at the cycle's end. With a looping duration of 5, a cycle time of 4.9 and a step
// of 0.3, it emits over [4.9, 5) and then [0, 0.2). A step of zero emits nothing, so a burst at 0
// waits for the first real step.
void ParticleSystem::AdvanceCycle(float dt) {
  float remaining = dt;
  // Bounded so that one huge step cannot spin: later cycles' particles would be dead anyway.
  for (int cycles = 0; emitting_ && remaining > 0.0f && cycles < kMaxCyclesPerUpdate; ++cycles) {
    const float left = duration_ - cycleTime_;
    if (remaining < left) {
      EmitBetween(cycleTime_, cycleTime_ + remaining);
      cycleTime_ += remaining;
      return;
    }
    EmitBetween(cycleTime_, duration_);
    remaining -= left;
    if (looping_) {
      cycleTime_ = 0.0f;
    } else {
      cycleTime_ = duration_;
      emitting_ = false;
    }
  }
}

void ParticleSystem::EmitBetween(float from, float to) {
  // Bursts go first and so have first claim on the room left. The half-open range fires a burst on
  // a step boundary once, and one timed at the duration or later not at all.
  for (const ParticleBurst& burst : bursts_)
    if (burst.time >= from && burst.time < to) Emit(burst.count);
  // At 10 a second, a step of 1/60 s owes about 0.167, so a particle comes every sixth step.
  emissionDebt_ += std::max(rateOverTime_, 0.0f) * (to - from);
  // A hair of tolerance so that, say, 60 steps of 1/60 s at 10 a second give exactly 10.
  const float owed = std::floor(emissionDebt_ + 1e-4f);
  // The tolerance can make the amount paid slightly larger than the debt, hence the floor at zero.
  emissionDebt_ = std::max(emissionDebt_ - owed, 0.0f);
  // What does not fit is dropped, not saved up; comparing first keeps a huge rate from
  // overflowing the count.
  const int room = maxParticles_ - ParticleCount();
  Emit(owed >= static_cast<float>(room) ? room : static_cast<int>(owed));
}

void ParticleSystem::Spawn() {
  Launch launch = SampleShape(shape_, radius_, angle_);
  Particle& p = particles_.emplace_back();
  // Lifetime and speed are fixed at birth, while size and colours are read when drawing, so
  // changing those alters live particles too.
  p.lifetime = startLifetime_;
  if (simulationSpace_ == SimulationSpace::Local) {
    p.position = launch.position;
    p.velocity = launch.direction * startSpeed_;
    return;
  }
  const Transform& transform = GetTransform();
  p.position = transform.TransformPoint(launch.position);
  // Only the rotation is applied, so the object's scale moves the start but does not change the
  // speed.
  p.velocity = transform.Rotation() * launch.direction * startSpeed_;
}

void ParticleSystem::Submit(RenderFrame& frame) const {
  if (!frame.view || particles_.empty()) return;
  const ViewFacing facing(*frame.view);
  const bool local = simulationSpace_ == SimulationSpace::Local;
  const glm::mat4 toWorld = local ? GetTransform().LocalToWorldMatrix() : glm::mat4(1.0f);
  auto worldPosition = [&](const Particle& p) {
    return local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
  };

  drawOrder_.clear();
  for (size_t i = 0; i < particles_.size(); ++i)
    drawOrder_.emplace_back(facing.Depth(worldPosition(particles_[i])), static_cast<uint32_t>(i));
  // Additive blending gives the same picture in any order.
  if (blend_ == BlendMode::Alpha)
    std::sort(drawOrder_.begin(), drawOrder_.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });

  WorldGeometry& geometry = frame.AddWorldGeometry();
  geometry.texture.asset = sprite_;
  geometry.blend = blend_;
  geometry.vertices.reserve(particles_.size() * 4);
  geometry.indices.reserve(particles_.size() * 6);
  // Half the size to each side, so the size is the quad's full edge in world units, whatever the
  // object's scale.
  const glm::vec3 halfRight = facing.right * (startSize_ * 0.5f);
  const glm::vec3 halfUp = facing.up * (startSize_ * 0.5f);
  for (const auto& [depth, index] : drawOrder_) {
    const Particle& p = particles_[index];
    // A particle aged 1 s of 4 is a quarter of the way to the end colour. A lifetime of zero
    // counts as fully aged instead of dividing by zero.
    const float life = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
    AppendQuad(geometry, worldPosition(p), halfRight, halfUp, -facing.forward,
               Mix(startColor_, endColor_, life));
  }
}

}  // namespace engine
