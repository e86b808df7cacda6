#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumEntries.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

// Where new particles start and which way they fly, in the object's own space. Point: from the
// origin in every direction. Sphere: from inside `radius`, outward. Cone: from a disc of
// `radius` across the object's forward axis (+z), within `angle` degrees of it, leaning further
// out the further from the centre they start.
#define PARTICLE_SHAPE_VALUES(X) X(Point) X(Sphere) X(Cone)
ENGINE_NAMED_ENUM(inline, ParticleShape, int, PARTICLE_SHAPE_VALUES)
#undef PARTICLE_SHAPE_VALUES

// Local particles move with their object; world ones stay where they were emitted.
#define SIMULATION_SPACE_VALUES(X) X(Local) X(World)
ENGINE_NAMED_ENUM(inline, SimulationSpace, int, SIMULATION_SPACE_VALUES)
#undef SIMULATION_SPACE_VALUES

// `count` particles at once, `time` seconds into every cycle.
struct ParticleBurst {
  float time = 0.0f;
  int32_t count = 1;

  void Fields(FieldVisitor& v);
};

// Camera-facing quads that live `startLifetime` seconds each, fading from `startColor` to
// `endColor`, pulled down by `gravity` (times 9.81 units/s²). While playing, a cycle of
// `duration` seconds emits `rateOverTime` particles a second plus its bursts; looping repeats
// the cycle. Particles are simulated on scaled game time with engine::Random, so a seeded run
// repeats exactly. Storage for `maxParticles` is made once; emission beyond it is dropped.
class ParticleSystem : public Renderer {
 public:
  static constexpr int32_t kParticleLimit = 100000;
  static constexpr float kMinDuration = 0.01f;
  static constexpr float kGravity = 9.81f;
  static constexpr int kMaxCyclesPerUpdate = 1000;

  struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
  };

  ParticleSystem() = default;

  void Fields(FieldVisitor& v) override;

  // Starts a cycle from its beginning unless one is running; live particles stay. The systems on
  // the active objects below start with it, so one effect can be several (a firework's shells).
  void Play();
  // Ends emission; the live particles finish their lives.
  void Stop();
  // Removes every live particle at once.
  void Clear();
  // Emits `count` particles now, playing or not.
  void Emit(int count);
  // From Play until Stop, or until a cycle that does not loop has ended and its last particle
  // has died.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }

  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // Positions are in the object's space when simulating locally.
  std::span<const Particle> Particles() const { return particles_; }
  // Seconds into the current cycle.
  float CycleTime() const { return cycleTime_; }

  float Duration() const { return duration_; }
  void SetDuration(float seconds);
  bool Looping() const { return looping_; }
  void SetLooping(bool looping) { looping_ = looping; }
  float StartLifetime() const { return startLifetime_; }
  void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
  float StartSpeed() const { return startSpeed_; }
  void SetStartSpeed(float speed) { startSpeed_ = speed; }
  float StartSize() const { return startSize_; }
  void SetStartSize(float size) { startSize_ = size; }
  const Color& StartColor() const { return startColor_; }
  void SetStartColor(const Color& color) { startColor_ = color; }
  const Color& EndColor() const { return endColor_; }
  void SetEndColor(const Color& color) { endColor_ = color; }
  float Gravity() const { return gravity_; }
  void SetGravity(float modifier) { gravity_ = modifier; }
  float RateOverTime() const { return rateOverTime_; }
  void SetRateOverTime(float perSecond) { rateOverTime_ = perSecond; }
  const std::vector<ParticleBurst>& Bursts() const { return bursts_; }
  void SetBursts(std::vector<ParticleBurst> bursts) { bursts_ = std::move(bursts); }
  ParticleShape Shape() const { return shape_; }
  void SetShape(ParticleShape shape) { shape_ = shape; }
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  // Cone half-angle in degrees.
  float Angle() const { return angle_; }
  void SetAngle(float degrees) { angle_ = degrees; }
  int MaxParticles() const { return maxParticles_; }
  // Reallocates storage; live particles beyond the new cap are dropped.
  void SetMaxParticles(int count);
  SimulationSpace GetSimulationSpace() const { return simulationSpace_; }
  // Live particles keep their numbers, so switching moves them if the object is not at the
  // origin; switch while empty.
  void SetSimulationSpace(SimulationSpace space) { simulationSpace_ = space; }
  BlendMode Blend() const { return blend_; }
  void SetBlend(BlendMode blend) { blend_ = blend; }
  const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void Submit(RenderFrame& frame) const override;

 private:
  // Play for this system alone.
  void StartCycle();
  void Simulate(float dt);
  void AdvanceCycle(float dt);
  // Rate and bursts over [from, to) of the cycle.
  void EmitBetween(float from, float to);
  void Spawn();
  void CheckFields();

  float duration_ = 5.0f;
  bool looping_ = true;
  bool playOnAwake_ = true;
  float startLifetime_ = 5.0f;
  float startSpeed_ = 5.0f;
  float startSize_ = 1.0f;
  Color startColor_;
  Color endColor_;
  float gravity_ = 0.0f;
  float rateOverTime_ = 10.0f;
  std::vector<ParticleBurst> bursts_;
  ParticleShape shape_ = ParticleShape::Cone;
  float radius_ = 1.0f;
  float angle_ = 25.0f;
  int32_t maxParticles_ = 1000;
  std::shared_ptr<const Sprite> sprite_;
  BlendMode blend_ = BlendMode::Alpha;
  SimulationSpace simulationSpace_ = SimulationSpace::Local;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  // The fraction of a particle the rate has owed since the last one.
  float emissionDebt_ = 0.0f;
  // Depth and index of each live particle, for drawing back to front; kept for its capacity.
  mutable std::vector<std::pair<float, uint32_t>> drawOrder_;
};

}  // namespace engine
