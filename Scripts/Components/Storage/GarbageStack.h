#pragma once

#include <memory>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StorageBase;
class TimerBase;

// A garbage pile the player empties by standing in its trigger: once loading is complete it
// moves its oldest item to the player's storage, one per delay while the player has room, and
// removes itself when nothing is left. Its storage starts before it (list the storage first on
// the same object), so that a pile saved empty is gone at start.
class GarbageStack : public engine::Component, public virtual ILoadingComplete {
 public:
  GarbageStack();
  ~GarbageStack() override;

  void Fields(engine::FieldVisitor& v) override;

  void I_LoadingComplete(Payload* data) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnTriggerStay(engine::Collider& other) override;

 private:
  void DestroyIfEmpty();

  float _delayBetweenEmit = 0.1f;
  engine::Ref<StorageBase> _thisStorage;
  std::unique_ptr<TimerBase> _delayTimer;
  bool _canEmitResource = true;
  bool _isLoadingComplete = false;
};
