#include "Scripts/UI/GameScreenHandler.h"

#include <string>
#include <utility>

#include "Scripts/Interfaces/Messages/PanelMessages.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/Utils/GempWrapper.h"
#include "engine/core/EnumEntries.h"

namespace {

// Kinds and types are shown to the player by their enumeration names.
template <class Enum>
std::string NameOf(Enum value) {
  return std::string(engine::FindEnumName(EnumEntries(value), static_cast<int64_t>(value)));
}

}  // namespace

void GameScreenHandler::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
}

void GameScreenHandler::OnStart() {
  HideAllPanels();
}

void GameScreenHandler::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

void GameScreenHandler::HideAllPanels() {
  for (const GEMP::Entity panel :
       {GEMP::Entity::UIEntityUpgradeObjectPanel, GEMP::Entity::UIEntityUpgradeEquipmentPanel,
        GEMP::Entity::UIEntityEquipmentNotificationPanel, GEMP::Entity::UIEntityTrashChangePanel,
        GEMP::Entity::UIEntityBuildingInvestPanel})
    GempWrapper::SetActive(panel, false);
}

void GameScreenHandler::I_ActivateEquipmentUpgradePanel(Payload* data) {
  const auto* m = As<ActivateEquipmentUpgradePanel_Message>(data);
  if (!m) return;
  if (m->Cost) {
    GempWrapper::SetText(GEMP::Entity::UITextUpgradeEquipmentNeedResource, NameOf(m->Cost->Type));
    GempWrapper::SetText(GEMP::Entity::UITextUpgradeEquipmentNeedCount,
                         std::to_string(m->Cost->Count));
  }
  GempWrapper::SetText(GEMP::Entity::UITextUpgradeEquipmentType, NameOf(m->EquipmentType));
  std::string level = "next level:";
  level += std::to_string(m->EquipmentLevel);
  GempWrapper::SetText(GEMP::Entity::UITextUpgradeEquipmentLevel, std::move(level));
  GempWrapper::SetActive(GEMP::Entity::UIEntityUpgradeEquipmentPanel, m->IsActive);
}
