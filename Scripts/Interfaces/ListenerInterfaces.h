#pragma once

#include "Scripts/Interfaces/IEventBase.h"
#include "Scripts/Interfaces/Payload.h"

// One interface per event: a class listens to event X by implementing IX, whose handler
// I_X(Payload*) receives the payload untyped.
#define GEMP_EVENT(event, interface)               \
  class I##interface : public virtual IEventBase { \
   public:                                         \
    virtual void I_##event(Payload* data) = 0;     \
  };
#include "Scripts/Interfaces/GEMPEvents.def"
#undef GEMP_EVENT
