/*
 * Plays or stops the particle system found on the same object when the matching bus message is
 * addressed to this entity, and does nothing if the object has none.
 */
#include "Scripts/Entities/Components/GEMPUIEntityParticleSystem.h"

#include "Scripts/Interfaces/Messages/EntityMessages.h"
#include "engine/render/ParticleSystem.h"

void GEMPUIEntityParticleSystem::AfterBaseInit() {
  GEMPUIEntity::AfterBaseInit();
  _particle = GetComponent<engine::ParticleSystem>();
}

void GEMPUIEntityParticleSystem::I_EntityParticleSystemPlay(Payload* data) {
  if (Addressed<EntityParticleSystemPlay_Message>(data) && _particle) _particle->Play();
}

void GEMPUIEntityParticleSystem::I_EntityParticleSystemStop(Payload* data) {
  if (Addressed<EntityParticleSystemStop_Message>(data) && _particle) _particle->Stop();
}
