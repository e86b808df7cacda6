#pragma once

#include "Scripts/Components/Unlock/UnlockBase.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"

namespace engine {
class Animator;
}

// A follower that only animates: once loading is complete it follows its PredicatCell by its
// rule table and plays the state a rule gives on its animator, but only a state higher than its
// own object's. It never changes its own state, so the level's rules leave it alone too.
class StateChangeObject : public UnlockBase, public virtual ILoadingComplete {
 public:
  ~StateChangeObject() override;

  void Fields(engine::FieldVisitor& v) override;

  // Rules attach at LoadingComplete instead, and only to animate.
  void Subscribe() override {}
  void I_LoadingComplete(Payload* data) override;

  void ChangeState(UnlockState newState);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Animator> _animator;
};
