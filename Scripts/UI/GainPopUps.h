#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <map>
#include <optional>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Component.h"

// A "+N" pop-up over the player for every gain the ledger announces, so that what a pickup,
// a machine or a reward earns is seen where the player looks. The counts announced while the
// level loads or restarts are what was already held, not gains: they are only remembered.
class GainPopUps : public engine::Component,
                   public virtual IUpdateResource,
                   public virtual ILoadingComplete,
                   public virtual IRestartGame {
 public:
  // Above the character's head, beside a short stack.
  glm::vec3 Offset{0.0f, 2.4f, 0.0f};

  void Fields(engine::FieldVisitor& v) override;

  void I_UpdateResource(Payload* data) override;
  void I_LoadingComplete(Payload*) override;
  void I_RestartGame(Payload*) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::optional<glm::vec3> PlayerPosition() const;

  std::map<ResourceType, int32_t> _held;
  bool _playing = false;
};
