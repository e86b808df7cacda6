#pragma once

#include <cstdint>
#include <memory>

#include "Scripts/Interfaces/EquipmentType.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"

class PlayerResourceType;
class TimerBase;

// The in-game screen's static parts and pop-up panels, opened and closed on the gameplay's
// requests. It never touches a widget: every change is an entity message through the bus
// facade, so the scene decides which widgets answer.
class GameScreenHandler : public engine::Component,
                          public virtual IActivateObjectUpgradePanel,
                          public virtual IActivateEquipmentUpgradePanel,
                          public virtual IPlayerEquipmentLevelUpdated,
                          public virtual IActivateEquipmentNotificationPanel,
                          public virtual IActivateTrashChangePanel,
                          public virtual IActivateBuildingInvestPanel,
                          public virtual IButtonClosePanel_Clicked {
 public:
  // The close button's custom id.
  static constexpr int32_t kCloseButtonId = 1;
  // The trash change panel's cost line; results take the ids after it.
  static constexpr int32_t kTrashChangeCostId = 1;
  // The notification's new level line and the stored level line.
  static constexpr int32_t kNotificationNewLevelId = 1;
  static constexpr int32_t kNotificationStoredLevelId = 2;

  // Seconds a notification stays up.
  float NotificationShowTime = 0.0f;

  GameScreenHandler();
  ~GameScreenHandler() override;

  void Fields(engine::FieldVisitor& v) override;

  void I_ActivateObjectUpgradePanel(Payload* data) override;
  void I_ActivateEquipmentUpgradePanel(Payload* data) override;
  void I_PlayerEquipmentLevelUpdated(Payload* data) override;
  void I_ActivateEquipmentNotificationPanel(Payload* data) override;
  void I_ActivateTrashChangePanel(Payload* data) override;
  void I_ActivateBuildingInvestPanel(Payload* data) override;
  void I_ButtonClosePanel_Clicked(Payload* data) override;

  bool SecondPanelActive() const { return _secondPanelActive; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static void ShowResourceCounters();
  static void HideAllPanels();
  static void UpdateEquipmentBar();
  static void ShowCloseButton(bool shown);
  void HideNotification();

  std::unique_ptr<TimerBase> _notificationHideTimer;
  std::unique_ptr<TimerBase> _notificationResetTimer;
  EquipmentType _notificationEquipmentType = EquipmentType::Hand;
  int32_t _notificationEquipmentLevel = 0;
  bool _secondPanelActive = false;
};
