#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class InputOutputStorageRepresent;

// Opens a tray's lid while items move and closes it when a try fails: the area's give and take
// results (1 or 0) become the lid animator's "State".
class LidAnimatorController : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  engine::Ref<InputOutputStorageRepresent> InOutStorageRepresentor;
  engine::Ref<engine::Animator> LidAnimator;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetState(int32_t state) const;

  int _givenSubscription = 0;
  int _takenSubscription = 0;
};
