/*
 * Sells equipment levels one step at a time to the player standing in the trigger. IndexUpgrades
 * checks the list and maps each level to its position; NextUpgrade looks there for the visitor's
 * level plus one, and both the panel and the purchase ask it afresh, so neither works from a stale
 * offer. Entering stores the visitor and leaving drops it, which is what opens and closes the
 * station to button clicks.
 */
#include "Scripts/Components/Player/EquipmentUpgrader.h"

#include "Scripts/Components/Player/PlayerEquipment.h"
#include "Scripts/Components/Player/PlayerMediator.h"
#include "Scripts/Interfaces/Messages/PanelMessages.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

void EquipmentUpgrader::EquipmentUpgrade::Fields(engine::FieldVisitor& v) {
  v.Field("Level", Level);
  v.Field("Cost", Cost);
}

void EquipmentUpgrader::Fields(engine::FieldVisitor& v) {
  v.Field("UpgradeType", UpgradeType);
  // Indexing doubles as the field's check: the text it returns says why a list is refused.
  v.Field("EquipmentUpgradeList", EquipmentUpgradeList, [this] { return IndexUpgrades(); });
}

void EquipmentUpgrader::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
}

void EquipmentUpgrader::OnStart() {
  // A list the template gave is indexed already; one set in code is indexed here.
  if (std::string error = IndexUpgrades(); !error.empty())
    LogSystem::Log(
        "EquipmentUpgrader on " + GetSceneObject().Name() + ": " + error + "; it offers nothing",
        LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
}

void EquipmentUpgrader::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

std::string EquipmentUpgrader::IndexUpgrades() {
  // This can run at load and again at start; without the clear, the second run would report the
  // first level as listed twice.
  _equipmentUpgrade.clear();
  for (size_t i = 0; i < EquipmentUpgradeList.size(); ++i) {
    const EquipmentUpgrade& upgrade = EquipmentUpgradeList[i];
    const std::string level = "the upgrade to level " + std::to_string(upgrade.Level);
    std::string error;
    if (!upgrade.Cost || upgrade.Cost->Type == ResourceType::NONE)
      error = level + " costs no resource kind";
    else if (upgrade.Cost->Count <= 0)
      // A cost of nothing gives the level away; one below it would pay the player for it.
      error = level + " costs " + std::to_string(upgrade.Cost->Count) + ", not 1 or more";
    else if (!_equipmentUpgrade.emplace(upgrade.Level, i).second)
      error = level + " is listed twice";
    if (error.empty()) continue;
    // One bad entry empties the whole index, so no part of a faulty list is offered.
    _equipmentUpgrade.clear();
    return error;
  }
  return {};
}

const EquipmentUpgrader::EquipmentUpgrade* EquipmentUpgrader::NextUpgrade() const {
  ::PlayerEquipment* equipment = _playerEquipment.Get();
  if (!equipment) return nullptr;
  // Widened before the 1 is added, so a level at the int32_t maximum cannot overflow. Levels must
  // follow on: with upgrades to 1, 2 and 4, a visitor at level 2 looks for 3 and is offered
  // nothing.
  const auto found =
      _equipmentUpgrade.find(static_cast<int64_t>(equipment->GetEquipmentLevel(UpgradeType)) + 1);
  return found == _equipmentUpgrade.end() ? nullptr : &EquipmentUpgradeList[found->second];
}

void EquipmentUpgrader::ShowPanel() const {
  const EquipmentUpgrade* next = NextUpgrade();
  if (!next) return HidePanel();
  ActivateEquipmentUpgradePanel_Message message(true, next->Cost, UpgradeType, next->Level);
  GEMP::Emit(message);
}

void EquipmentUpgrader::HidePanel() {
  ActivateEquipmentUpgradePanel_Message message(false, nullptr, EquipmentType::Hand, 0);
  GEMP::Emit(message);
}

::PlayerEquipment* EquipmentUpgrader::VisitorEquipment(engine::Collider& other) {
  // The player's mark, not any equipment: enemies carry equipment too.
  PlayerMediator* player = nullptr;
  if (!GameUtils::TryGetPlayerMediator(other, player)) return nullptr;
  return player->PlayerEquipment.Get();
}

void EquipmentUpgrader::OnTriggerEnter(engine::Collider& other) {
  ::PlayerEquipment* equipment = VisitorEquipment(other);
  if (!equipment) return;
  _playerEquipment = equipment;
  _playerNearby = true;
  ClampVisitorLevel(*equipment);
  // ShowPanel would send a hide message when nothing is left to offer; this check keeps entry
  // silent then.
  if (NextUpgrade()) ShowPanel();
}

// A saved level above every upgrade this station offers (an edited file) is taken as its
// highest, so damage, health and the areas' checks stay on the tables.
void EquipmentUpgrader::ClampVisitorLevel(::PlayerEquipment& equipment) const {
  // An empty map has no last element to read below.
  if (_equipmentUpgrade.empty()) return;
  // The map is ordered by level, so its last key is the highest: with upgrades up to 5, a saved 9
  // becomes 5.
  const int64_t highest = _equipmentUpgrade.rbegin()->first;
  const auto entry = equipment.GetEquipmentData(UpgradeType);
  if (entry->Level <= highest) return;
  LogSystem::Log("Saved " + std::string(::PlayerEquipment::TypeName(UpgradeType)) + " level " +
                     std::to_string(entry->Level) + " is above the highest upgrade of " +
                     GetSceneObject().Name() + "; taken as " + std::to_string(highest),
                 LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
  entry->Level = static_cast<int32_t>(highest);
}

void EquipmentUpgrader::OnTriggerExit(engine::Collider& other) {
  // Other colliders leave too, such as an enemy's; they must not close the player's offer.
  if (!VisitorEquipment(other)) return;
  _playerEquipment.Reset();
  _playerNearby = false;
  HidePanel();
}

void EquipmentUpgrader::I_ButtonUpgradeEquipment_Clicked(Payload*) {
  // The click does not say which station it is for, so one without a visitor ignores it.
  if (!_playerNearby) return;
  const EquipmentUpgrade* next = NextUpgrade();
  if (!next || !ResourceManager::HasResourceByType(*next->Cost, false)) return;
  // Copied so that the price paid stays that of the level bought, whatever listeners to the level
  // event do before the payment.
  const PlayerResourceType cost = *next->Cost;
  _playerEquipment->UpgradeLevel(UpgradeType);
  GEMP::Emit(GEMP::Events::PlayerEquipmentLevelUpdated);
  ResourceManager::SpendResourceByType(cost, true, false);
  // The level is already raised here: after buying 3 the panel offers 4, or hides if 3 was the
  // last.
  ShowPanel();
}
