/*
 * Takes the player's payments for a building. The trigger callbacks remember or forget the player
 * and switch the panel; a press of its button arrives over the bus, SendResources launches one
 * group of flights per kind, and their callback, SpendResource, takes the amount off the ledger
 * and passes it on to the flights' owner. The bus is listened to from OnCreate to OnDestroy, so
 * presses meant for another builder arrive here too, and _playerNearby filters them out.
 */
#include "Scripts/Components/Building/Builder.h"

#include <algorithm>
#include <vector>

#include "Scripts/Components/Player/PlayerMediator.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Components/Unlock/UnlockProgressViewResource.h"
#include "Scripts/Components/Unlock/UnlockingByResource.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/Utils/CommonUtils.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void Builder::Fields(engine::FieldVisitor& v) {
  v.Field("InvestEntityData", InvestEntityData);
  v.Field("UnlockingByResource", UnlockingByResource);
  v.Field("ProgressView", ProgressView);
  v.Field("InvestType", InvestType);
}

void Builder::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
}

void Builder::OnStart() {
  if (!InvestEntityData || !UnlockingByResource)
    LogSystem::LogMissingSetting("Builder", GetSceneObject().Name(),
                                 InvestEntityData ? "UnlockingByResource" : "InvestEntityData");
  // The rows are made when the price panel starts, which may be after this: hide them a frame
  // later, once they exist.
  CommonUtils::Delay(*this, engine::Time::DeltaTime(), [this] { ShowRows(false); });
}

void Builder::OnEnable() {
  ShowRows(false);
}

void Builder::OnDisable() {
  // A builder switched off with the player inside hears no exit: forget the player here, or a
  // hidden builder would still pay on the next press and keep the panel up.
  if (!_playerNearby) return;
  ForgetPlayer();
  GEMP::Emit(ActivateBuildingInvestPanel_Message(false, PanelType::Building));
}

void Builder::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

void Builder::OnTriggerEnter(engine::Collider& other) {
  // The leading :: names the class; plain InvestEntityData would be the member of the same name.
  const ::InvestEntityData* invest = InvestEntityData.Get();
  // Once nothing is owed, stepping in neither opens the panel nor remembers the player.
  if (!invest || invest->LeftInvestCountIsEmpty()) return;
  PlayerMediator* player = nullptr;
  if (!GameUtils::TryGetPlayerMediator(other, player)) return;
  _playerMediator = player;
  _playerNearby = true;
  GEMP::Emit(ActivateBuildingInvestPanel_Message(true, InvestType));
  ShowRows(true);
}

void Builder::OnTriggerExit(engine::Collider& other) {
  PlayerMediator* player = nullptr;
  if (!GameUtils::TryGetPlayerMediator(other, player)) return;
  // Unlike the enter, the exit does not ask whether anything is owed, so a player who paid in full
  // while inside is still forgotten and the rows are hidden.
  ForgetPlayer();
  GEMP::Emit(ActivateBuildingInvestPanel_Message(false, PanelType::Building));
}

void Builder::ForgetPlayer() {
  _playerMediator = nullptr;
  _playerNearby = false;
  ShowRows(false);
}

void Builder::ShowRows(bool shown) {
  if (UnlockProgressViewResource* rows = ProgressView.Get()) rows->SetActive(shown);
}

void Builder::I_ButtonBuildingInvest_Clicked(Payload*) {
  if (_playerNearby) SendResources();
}

void Builder::SendResources() {
  ::InvestEntityData* invest = InvestEntityData.Get();
  ::UnlockingByResource* flights = UnlockingByResource.Get();
  const PlayerMediator* player = _playerMediator.Get();
  if (!invest || !flights || !player) return;
  // A copy of the kinds: each launch charges at once and may take an entry off the list.
  std::vector<ResourceType> kinds;
  for (const auto& entry : invest->RemainingInvestList())
    if (entry) kinds.push_back(entry->Type);
  const glm::vec3 from = player->GetTransform().Position();
  for (const ResourceType kind : kinds) {
    const auto& remaining = invest->RemainingInvestList();
    // Looks the kind up again in the live list, because an earlier launch in this loop may have
    // changed it; a kind no longer owed is skipped.
    const auto entry = std::find_if(remaining.begin(), remaining.end(),
                                    [kind](const auto& e) { return e && e->Type == kind; });
    if (entry == remaining.end()) continue;
    // The smaller of what is held and what is owed: 30 held against 50 owed sends 30, and a later
    // press with 80 held sends the last 20.
    const int32_t amount =
        std::min(ResourceManager::GetResourceCountByType(kind, false), (*entry)->Count);
    // Holding none of this kind launches nothing for it, while the other kinds still go.
    if (amount < 1) continue;
    flights->CreateMultipleResourceView(
        from, GetTransform(), PlayerResourceType(kind, amount), GameUtils::GetEmiisionCount(amount),
        [this](const PlayerResourceType& paid) { SpendResource(paid); }, nullptr);
  }
}

void Builder::SpendResource(const PlayerResourceType& spendResource) {
  ResourceManager::SpendResourceByType(spendResource, true, false);
  if (::UnlockingByResource* flights = UnlockingByResource.Get())
    flights->UpdateResource(spendResource.Type, spendResource.Count);
  // Asked after the update above, so that this payment counts. When it was the last one the panel
  // closes with the player still inside; _playerNearby stays set, and a further press finds no
  // kinds to send.
  const ::InvestEntityData* invest = InvestEntityData.Get();
  if (invest && invest->LeftInvestCountIsEmpty())
    GEMP::Emit(ActivateBuildingInvestPanel_Message(false, PanelType::Building));
}
