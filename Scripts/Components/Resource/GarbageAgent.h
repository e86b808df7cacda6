#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

// A piece of a garbage heap that stands on another piece, the one under it. It listens to that
// piece's OnChange (nothing raises it yet) for as long as it stands there.
class GarbageAgent : public engine::Component {
 public:
  engine::Event<> OnChange;

  void Init(GarbageAgent& agent);
  // Leaves the piece under it and removes its own object.
  void Destroy();

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();

  engine::Ref<GarbageAgent> _agentUnder;
  engine::Event<>::HandlerId _underSubscription = 0;
};
