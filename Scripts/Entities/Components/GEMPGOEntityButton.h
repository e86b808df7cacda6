#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "Scripts/Entities/Components/GEMPGOEntity.h"

namespace engine {
class ParticleSystem;
}

// A world object the player taps: a press on its collider (or one below it) that comes up over
// it again, in place and quickly, and not over the interface, emits ButtonEvent with the
// entity's CustomData. Its particle effect, if any, plays and stops through the bus.
class GEMPGOEntityButton : public GEMPGOEntity,
                           public virtual IEntityParticleSystemPlay,
                           public virtual IEntityParticleSystemStop {
 public:
  // A tap moves no farther than this many pixels and lasts less than this many seconds.
  static constexpr float kTapSlop = 0.04f;
  static constexpr float kTapTime = 0.2f;

  void Fields(engine::FieldVisitor& v) override;

  void I_EntityParticleSystemPlay(Payload* data) override;
  void I_EntityParticleSystemStop(Payload* data) override;

  GEMP::Events ButtonEvent{};
  // The event by name; when it names an event it replaces ButtonEvent at initialisation.
  std::string ButtonEventString;

 protected:
  void AfterBaseInit() override;
  void OnUpdate() override;

  engine::Ref<engine::ParticleSystem> _particle;
  bool _upAsButton = false;
  glm::vec2 _startClickPos{0.0f};
  float _startClickTime = 0.0f;

 private:
  // Whether the main camera's ray through the screen point meets this object first.
  bool PointerOver(glm::vec2 screenPoint) const;
  void OnMouseDown(glm::vec2 screenPoint);
  void OnMouseUp(glm::vec2 screenPoint);

  // The press went down on this object, so its release is this object's to judge.
  bool _pressed = false;
};
