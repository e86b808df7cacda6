#pragma once

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"

// The in-game screen's pop-up panels, opened and closed on the gameplay's requests. It never
// touches a widget: every change is an entity message through the bus facade. The game starts
// with every panel hidden; the equipment upgrade panel shows the next level and its cost while
// the player stands at an upgrade station.
class GameScreenHandler : public engine::Component, public virtual IActivateEquipmentUpgradePanel {
 public:
  void I_ActivateEquipmentUpgradePanel(Payload* data) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static void HideAllPanels();
};
