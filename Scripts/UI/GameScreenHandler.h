#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Scripts/Interfaces/EquipmentType.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/PlayerResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Builder;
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
                          public virtual IButtonClosePanel_Clicked,
                          public virtual IButtonUpgradeEquipment_Clicked,
                          public virtual IButtonBuildingInvest_Clicked,
                          public virtual IUpdateResource {
 public:
  // The close button's custom id.
  static constexpr int32_t kCloseButtonId = 1;
  // The trash change panel's cost line; results take the ids after it.
  static constexpr int32_t kTrashChangeCostId = 1;
  // The notification's new level line and the stored level line.
  static constexpr int32_t kNotificationNewLevelId = 1;
  static constexpr int32_t kNotificationStoredLevelId = 2;
  // The invest panel's lines: what is built, and what it still asks for.
  static constexpr int32_t kInvestNameId = 1;
  static constexpr int32_t kInvestLeftId = 2;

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
  // A press the player cannot pay for says what is missing.
  void I_ButtonUpgradeEquipment_Clicked(Payload* data) override;
  void I_ButtonBuildingInvest_Clicked(Payload* data) override;
  // The ledger changed: the open panels' prices may now be paid, or no longer.
  void I_UpdateResource(Payload* data) override;

  bool SecondPanelActive() const { return _secondPanelActive; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  // Payments land over time: the open invest panel follows what is still owed.
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static void ShowResourceCounters();
  static void HideAllPanels();
  static void UpdateEquipmentBar();
  static void ShowCloseButton(bool shown);
  void HideNotification();
  void ShowEquipmentPrice();
  void ShowInvestPrice();

  // The equipment upgrade panel's price while it is open.
  std::optional<PlayerResourceType> _equipmentCost;
  bool _equipmentPayable = false;
  // The builder whose panel is open, and what its lines last said.
  engine::Ref<::Builder> _investBuilder;
  std::string _investShown;
  bool _investPayable = false;
  std::string _investCaption;

  std::unique_ptr<TimerBase> _notificationHideTimer;
  std::unique_ptr<TimerBase> _notificationResetTimer;
  EquipmentType _notificationEquipmentType = EquipmentType::Hand;
  int32_t _notificationEquipmentLevel = 0;
  bool _secondPanelActive = false;
};
