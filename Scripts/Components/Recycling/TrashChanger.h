#pragma once

#include <memory>
#include <string>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
class InputOutputStorageRepresent;
class TimerSkipAppPause;

// The recycling machine of an island: once the level has loaded, whenever its input zone holds
// a piece of InputResource and its output zone has room, it works one cycle of ChangeTime
// (on the wall clock, so a cycle goes on while the game is in the background), then consumes
// that piece and puts one new OutputResource item on the output zone, which the player picks
// up there. A full output zone holds the machine until items are taken away.
class TrashChanger : public engine::Component, public virtual ILoadingComplete {
 public:
  TrashChanger();
  ~TrashChanger() override;

  void Fields(engine::FieldVisitor& v) override;

  void I_LoadingComplete(Payload* data) override;

  // Why this machine cannot yield anything, empty when it can: the kinds must name items and the
  // base data must have a model for what it makes.
  std::string YieldProblem() const;
  bool IsWorking() const;

  ResourceType InputResource = ResourceType::NONE;
  ResourceType OutputResource = ResourceType::NONE;
  float ChangeTime = 1.0f;

  engine::Event<> OnChangeStart;
  engine::Event<> OnChangeEnd;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool CanStartChange() const;
  void StartChange();
  void EndChange();
  void ReportMissingSettings() const;

  engine::Ref<InputOutputStorageRepresent> _inputStorageZone;
  engine::Ref<engine::SceneObject> _outputResourceCreatePivot;
  engine::Ref<InputOutputStorageRepresent> _outputStorageZone;
  std::unique_ptr<TimerSkipAppPause> _changeTimer;
  // Subscribed, as the machine has always had it, but nothing starts it.
  std::unique_ptr<TimerSkipAppPause> _delayTimer;
  bool _isLoadingComplete = false;
  // Set at start when the machine cannot yield: it then never takes trash it cannot turn into
  // anything.
  bool _cannotYield = false;
};
