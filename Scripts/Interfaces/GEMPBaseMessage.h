#pragma once

#include "Scripts/Interfaces/GEMPVocabulary.h"
#include "Scripts/Interfaces/Payload.h"

// A message bound to its event: every concrete record passes the event it is named after.
class GEMPBaseMessage : public Payload {
 public:
  GEMP::Events MessageEvent() const { return messageEvent_; }

 protected:
  explicit GEMPBaseMessage(GEMP::Events messageEvent) : messageEvent_(messageEvent) {}

 private:
  GEMP::Events messageEvent_;
};
