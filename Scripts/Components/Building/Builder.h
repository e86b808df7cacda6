#pragma once

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/Messages/PanelMessages.h"
#include "Scripts/Interfaces/PlayerResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class InvestEntityData;
class PlayerMediator;
class UnlockingByResource;
class UnlockProgressViewResource;

// Where the player pays a building from the ledger: standing in its trigger volume shows the
// game screen's investing panel and the price rows, and each press of the panel's button flies
// as much of every needed kind as the ledger holds (never more than is still owed) from the
// player into the building. What a press charges comes off the ledger and off what is owed at
// launch; the building opens once the last item has landed.
class Builder : public engine::Component, public virtual IButtonBuildingInvest_Clicked {
 public:
  using PanelType = ActivateBuildingInvestPanel_Message::InvestType;

  engine::Ref<::InvestEntityData> InvestEntityData;
  engine::Ref<::UnlockingByResource> UnlockingByResource;
  engine::Ref<UnlockProgressViewResource> ProgressView;
  PanelType InvestType = PanelType::Building;

  void Fields(engine::FieldVisitor& v) override;

  bool PlayerNearby() const { return _playerNearby; }

  void I_ButtonBuildingInvest_Clicked(Payload* data) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void SendResources();
  void SpendResource(const PlayerResourceType& spendResource);
  void ForgetPlayer();
  void ShowRows(bool shown);

  bool _playerNearby = false;
  engine::Ref<PlayerMediator> _playerMediator;
};
