#pragma once

#include "Scripts/Entities/Components/GEMPEntity.h"

// A presentation entity on a world object: besides the base messages it relays camera moves
// relative to itself and reports its position, in the world or on the screen.
class GEMPGOEntity : public GEMPEntity,
                     public virtual ICameraMoveToEntity,
                     public virtual IEntityThrowUIPositionEvent,
                     public virtual IEntityThrowPositionEvent {
 public:
  void I_CameraMoveToEntity(Payload* data) override;
  void I_EntityThrowUIPositionEvent(Payload* data) override;
  void I_EntityThrowPositionEvent(Payload* data) override;
};
