#pragma once

#include <memory>

#include "Scripts/Interfaces/GEMPVocabulary.h"
#include "Scripts/Interfaces/Payload.h"

// A message to be sent once, later. A copy carries its own sent flag; the payload is shared.
class GEMPMessage {
 public:
  GEMPMessage(GEMP::Events event, std::shared_ptr<Payload> message)
      : _event(event), _message(std::move(message)) {}

  GEMP::Events Event() const { return _event; }
  Payload* Object() const { return _message.get(); }

  // Emits on the first call only.
  void EmitEvent();

 private:
  GEMP::Events _event;
  std::shared_ptr<Payload> _message;
  bool _isSend = false;
};
