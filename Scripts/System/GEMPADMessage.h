#pragma once

#include <memory>

#include "Scripts/Interfaces/GEMPVocabulary.h"
#include "Scripts/Interfaces/Payload.h"

// An outcome to be reported once: whichever of complete or fail is emitted first wins, and
// every later call of either does nothing.
class GEMPADMessage {
 public:
  GEMPADMessage(GEMP::Events eventComplete, std::shared_ptr<Payload> messageComplete,
                GEMP::Events eventFail, std::shared_ptr<Payload> messageFail)
      : _eventComplete(eventComplete),
        _eventFail(eventFail),
        _messageComplete(std::move(messageComplete)),
        _messageFail(std::move(messageFail)) {}

  void EmitCompleteEvent();
  void EmitFailEvent();

 private:
  void EmitOnce(GEMP::Events event, Payload* message);

  GEMP::Events _eventComplete;
  GEMP::Events _eventFail;
  std::shared_ptr<Payload> _messageComplete;
  std::shared_ptr<Payload> _messageFail;
  bool _isSend = false;
};
