#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class Island;

// The last island of what is built so far: it reports ComingSoon when it rises during play, so
// the chain can show it and go no further until more is made.
class ComingSoonIslandProgression : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Ref<Island> _island;
  engine::Event<>::HandlerId _appearHandler = 0;
};
