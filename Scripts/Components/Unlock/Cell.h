#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Scripts/Components/Unlock/UnlockBase.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/SoundTypes.h"
#include "engine/core/Event.h"

class SFXEntity;

namespace engine {
class Animator;
}

// A buyable piece of an island (a plot, a bridge, a building site): it shows its state through
// the integer "State" of the animator on its object, plays the sound of a state it has not
// just been in, and writes the progress file whenever it is announced Open after the level
// started, so an opened piece (and what its opening unlocked) survives a crash.
class Cell : public UnlockBase, public virtual ILoadingComplete {
 public:
  class StateSFX {
   public:
    UnlockState State = UnlockState::Locked;
    ::SoundEffect SoundEffect = ::SoundEffect::NONE;

    void Fields(engine::FieldVisitor& v);
  };

  engine::Ref<SFXEntity> SFX;
  std::vector<StateSFX> SFXOnChangeStateList;
  std::map<UnlockState, StateSFX> SFXOnChangeStates;

  ~Cell() override;

  void Fields(engine::FieldVisitor& v) override;

  void InitData() override;
  void ChangeState(UnlockState newState);
  void I_LoadingComplete(Payload*) override {}

 protected:
  void UpdateAnimatorState() override;
  void OnDestroy() override;

 private:
  void PlaySound(UnlockState newState);
  void Save(UnlockState newState);
  void StopListening();

  int32_t _instanceID = 0;
  UnlockState _lastState = UnlockState::Locked;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<EntityData> _listened;
  std::vector<engine::Event<UnlockState>::HandlerId> _handlers;
  bool _onBus = false;
};
