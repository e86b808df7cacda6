/*
 * Declares an interface entity that answers two bus messages, one to play and one to stop, and
 * keeps a single reference to a particle system for them.
 */
#pragma once

#include "Scripts/Entities/Components/GEMPUIEntity.h"

namespace engine {
class ParticleSystem;
}

// An interface element's particle effect, played and stopped through the bus.
class GEMPUIEntityParticleSystem : public GEMPUIEntity,
                                   public virtual IEntityParticleSystemPlay,
                                   public virtual IEntityParticleSystemStop {
 public:
  void I_EntityParticleSystemPlay(Payload* data) override;
  void I_EntityParticleSystemStop(Payload* data) override;

 protected:
  void AfterBaseInit() override;

  engine::Ref<engine::ParticleSystem> _particle;
};
