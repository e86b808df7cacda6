/*
 * Both outcomes go through EmitOnce, whose single flag is set before the emit, so a handler
 * calling back in emits nothing.
 */
#include "Scripts/System/GEMPADMessage.h"

#include "Scripts/System/GEMP.h"

void GEMPADMessage::EmitCompleteEvent() {
  EmitOnce(_eventComplete, _messageComplete.get());
}
void GEMPADMessage::EmitFailEvent() {
  EmitOnce(_eventFail, _messageFail.get());
}

void GEMPADMessage::EmitOnce(GEMP::Events event, Payload* message) {
  if (_isSend) return;
  _isSend = true;
  GEMP::Emit(event, message);
}
