/*
 * The flag is set before emitting, so a re-entrant call emits nothing.
 */
#include "Scripts/System/GEMPMessage.h"

#include "Scripts/System/GEMP.h"

void GEMPMessage::EmitEvent() {
  if (_isSend) return;
  _isSend = true;
  GEMP::Emit(_event, _message.get());
}
