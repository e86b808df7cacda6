#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/EnumEntries.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// Carries a flying resource model to where it goes, then destroys the model. Added at run time
// to the model (GameUtils::CreateResourceView makes one flying to an object).
//
// A flight to an object is a straight line that follows the target as it moves, for _flyTIme
// seconds, growing from the created start scale to the created end scale. A throw into the air
// is an arc to a point near the model that lasts one second whatever the fly time, spins, and
// shrinks to the disappearing end scale. A Parabola flight (chosen after Init) is the throw's
// arc and timing ending at the target object's current position.
//
// OnReachTarget is raised once, in the frame the flight arrives, and then cleared. A flight
// whose target object is destroyed destroys its model and never raises it.
class ResourceAgent : public engine::Component {
 public:
#define AGENT_MOVE_TYPE_VALUES(X) X(ToAir, 0) X(Parabola, 1) X(Direct, 2)
  ENGINE_NAMED_ENUM(friend, AgentMoveType, int32_t, AGENT_MOVE_TYPE_VALUES)
#undef AGENT_MOVE_TYPE_VALUES
#define SCALE_TYPE_VALUES(X) X(Disapper, 0) X(ChangeSize, 1)
  ENGINE_NAMED_ENUM(friend, ScaleType, int32_t, SCALE_TYPE_VALUES)
#undef SCALE_TYPE_VALUES

  engine::Event<> OnReachTarget;

  // A flight to destination's object. With fromTo it starts from where the model stands now
  // (height is kept for a Parabola flight); without it, from the world origin.
  void Init(engine::Transform& destination, bool fromTo, float height, float flyTime);
  // A throw from where the model stands to moveDirection away, scattered inside a sphere of
  // offsetRandomFactor, rising by a random height of 1 .. height.
  void Init(glm::vec3 moveDirection, float offsetRandomFactor, float height, float flyTime);
  // Replaces the movement Init chose; a flight to an object may take the throw's arc instead.
  void SetMovementType(AgentMoveType movementType) {
    _movementType = movementType;
  }

  // Flight progress, 0 .. 1.
  float LerpValue() const {
    return _lerpValue;
  }
  // Where a throw lands.
  glm::vec3 DestinationPoint() const {
    return _destinationPoint;
  }

 protected:
  void OnUpdate() override;

 private:
  // The game keeps the throw inside a bend of one horizontal distance either way.
  static constexpr float kDefaultMaxSlope = 1.0f;
  static constexpr int kMinSpin = 45;
  static constexpr int kMaxSpinExclusive = 180;

  // Spin speeds and the scales, shared by both kinds of flight.
  void BeginFlight(float flyTime, ScaleType scaleType);
  // Advances the progress and places the model; false when its target has gone.
  bool Move(float dt);
  bool DestinationGone() const;
  void Spin(float dt);
  void ApplyScale();
  void Arrive();

  AgentMoveType _movementType = AgentMoveType::Direct;
  ScaleType _scaleType = ScaleType::ChangeSize;
  engine::Ref<engine::SceneObject> _destination;
  glm::vec3 _destinationPoint{0.0f};
  float _flyTIme = 0.0f;
  float _maxParabolaHeight = 0.0f;
  float _maxSlope = kDefaultMaxSlope;
  // Degrees per second about each axis.
  glm::vec3 _randomRotation{0.0f};
  float _lerpValue = 0.0f;
  glm::vec3 _startPoint{0.0f};
  float _height = 0.0f;
  float _slope = 0.0f;
  // Read from the resource view data once, at Init.
  float _startScale = 1.0f;
  float _endScale = 1.0f;
};
