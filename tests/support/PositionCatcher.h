#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/System/GEMP.h"

// Keeps the last positions sent under the two tutorial-hint events (the payload lives only for
// the delivery, so it is copied here).
class PositionCatcher : public virtual ISetTutorialHintStartPosition,
                        public virtual ISetTutorialHintEndPosition {
 public:
  PositionCatcher() { GEMP::AddAllInterfaceListeners(this); }
  ~PositionCatcher() override { GEMP::RemoveAllInterfaceListeners(this); }
  PositionCatcher(const PositionCatcher&) = delete;
  PositionCatcher& operator=(const PositionCatcher&) = delete;

  void I_SetTutorialHintStartPosition(Payload* data) override { Keep(start, data); }
  void I_SetTutorialHintEndPosition(Payload* data) override { Keep(end, data); }

  std::optional<glm::vec3> start;
  std::optional<glm::vec3> end;

 private:
  static void Keep(std::optional<glm::vec3>& slot, Payload* data) {
    if (auto* p = As<BoxedVector3>(data)) slot = p->Value;
  }
};
