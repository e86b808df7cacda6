/*
 * Drives the game screen's counters, equipment bar, panels and notification by sending texts,
 * colours, sprites and visibility to interface entities over the bus. Messages open or close the
 * panels and leave behind what later refreshes need: the equipment price, or the builder being
 * paid. The equipment price is rechecked on each ledger message, the invest price on each frame. A
 * press that cannot be paid replaces the button's caption with what is missing, and a later
 * refresh restores it. Two timers run the notification, one hiding it and one letting a repeated
 * level refresh it.
 */
#include "Scripts/UI/GameScreenHandler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Scripts/Components/Building/Builder.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Interfaces/Messages/PanelMessages.h"
#include "Scripts/Interfaces/Messages/UIMessages.h"
#include "Scripts/Interfaces/PlayerResourceType.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/TimerSkipGamePause.h"
#include "Scripts/UI/Bubbles/BubbleResourceView.h"
#include "Scripts/UI/IslandGoal.h"
#include "Scripts/UI/ResourceCounterShelf.h"
#include "Scripts/Utils/CommonUtils.h"
#include "Scripts/Utils/GempWrapper.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/EnumEntries.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace {

using Entity = GEMP::Entity;
using InvestType = ActivateBuildingInvestPanel_Message::InvestType;

// Kinds and types are shown to the player by their enumeration names.
template <class Enum>
std::string NameOf(Enum value) {
  // The value given to EnumEntries serves to choose the enumeration; the name is then looked up by
  // the number.
  return std::string(engine::FindEnumName(EnumEntries(value), static_cast<int64_t>(value)));
}

// The prefix brings its own spacing: "level: " with 3 gives "level: 3".
std::string LevelText(std::string_view prefix, int32_t level) {
  std::string text(prefix);
  text += std::to_string(level);
  return text;
}

// The id tells apart rows that share the same two text entities, as on the trash panel, where the
// cost and each result have their own.
void SetCost(Entity kindText, Entity countText, const PlayerResourceType& cost,
             int32_t customId = -1) {
  GempWrapper::SetText(kindText, NameOf(cost.Type), customId);
  // Short like the counters' (1.5K), so a large price fits its box.
  GempWrapper::SetText(countText, CommonUtils::ToHumanizeString(cost.Count), customId);
}

std::string InvestCaption(InvestType type) {
  switch (type) {
    case InvestType::Building:
      return "Build";
    case InvestType::Fixing:
      return "Fix";
    case InvestType::Connection:
      return "Connect";
  }
  // Reached only by a value outside the enumerators above, which gets an empty caption.
  return {};
}

// A button the player can pay with is green; one that would take nothing is grey.
constexpr engine::Color kPayableButton{0.3f, 0.75f, 0.35f, 1.0f};
constexpr engine::Color kUnpayableButton{0.42f, 0.45f, 0.47f, 1.0f};

void ShowButtonPayable(Entity button, bool payable) {
  GEMP::Emit(UISetColor_Message(button, payable ? kPayableButton : kUnpayableButton,
                                UISetColor_Message::TypeColor::Image));
}

// "Need 12 more METAL": what a press could not pay.
std::string Missing(const PlayerResourceType& cost) {
  // With a cost of 20 and 8 held the text asks for 12 more; holding more than the cost gives 0,
  // not a negative number.
  const int32_t held = ResourceManager::GetResourceCountByType(cost.Type, false);
  return "Need " + CommonUtils::ToHumanizeString(std::max(0, cost.Count - held)) + " more " +
         NameOf(cost.Type);
}

// A missing record, a type without an entry and a null entry all count as level 0.
int32_t StoredLevel(EquipmentType type) {
  const PlayerPrefsDataObject* record = DataManager::PlayerData();
  if (!record) return 0;
  const auto found = record->Equipments.find(type);
  return found != record->Equipments.end() && found->second ? found->second->Level : 0;
}

}  // namespace

GameScreenHandler::GameScreenHandler()
    : _notificationHideTimer(std::make_unique<TimerSkipGamePause>()),
      _notificationResetTimer(std::make_unique<TimerSkipGamePause>()) {}

// Defined here because unique_ptr needs the complete timer type to delete it, and this is where
// its header is included.
GameScreenHandler::~GameScreenHandler() = default;

void GameScreenHandler::Fields(engine::FieldVisitor& v) {
  // Half of this value also sets the delay of the reset timer, so changing it moves both.
  v.Field("NotificationShowTime", NotificationShowTime);
}

void GameScreenHandler::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
  _notificationHideTimer->Subscribe();
  // Handlers are attached once, since starting a timer again keeps them. They capture this, which
  // is sound because the screen owns both timers.
  _notificationHideTimer->OnTimerComplete.push_back([this] { HideNotification(); });
  _notificationResetTimer->Subscribe();
  _notificationResetTimer->OnTimerComplete.push_back([this] { _notificationEquipmentLevel = 0; });
}

void GameScreenHandler::OnStart() {
  ShowResourceCounters();
  HideAllPanels();
  UpdateEquipmentBar();
}

// Unsubscribing a timer also clears its handlers, so none that captures this screen remains
// attached.
void GameScreenHandler::OnDestroy() {
  _notificationHideTimer->Unsubscribe();
  _notificationResetTimer->Unsubscribe();
  GEMP::RemoveAllInterfaceListeners(this);
}

// Each kind's counter gets its name, its icon and the ledger's count; the counters follow the
// ledger by themselves afterwards. Only the kinds the player holds are shown, so the screen
// is not a column of zeros.
void GameScreenHandler::ShowResourceCounters() {
  // Comes before the loop, which then decides per kind by id. It also precedes the base data
  // check, so without base data no counter is switched on.
  GempWrapper::SetActive(Entity::UIResourceElement, false);
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  if (!base) return;
  for (const engine::EnumEntry& entry : EnumEntries(ResourceType{})) {
    const auto kind = static_cast<ResourceType>(entry.value);
    const auto id = static_cast<int32_t>(kind);
    const int32_t count = ResourceManager::GetResourceCountByType(kind, false);
    GempWrapper::SetActive(Entity::UIResourceElement, ResourceCounterShelf::Shows(kind, count), id);
    GempWrapper::SetText(Entity::UIResourceName, NameOf(kind), id);
    GempWrapper::SetText(Entity::UIResourceImage, NameOf(kind), id);
    if (base->ResourceViewData) {
      const auto& views = base->ResourceViewData->ResourceViews;
      if (const auto view = views.find(kind); view != views.end() && view->second)
        GempWrapper::SetUISprite(Entity::UIResourceImage, view->second->Sptrite, id);
    }
    GempWrapper::SetText(Entity::UIResourceCount, std::to_string(count), id);
  }
}

// Changes visibility alone. The kept equipment price and invest builder survive, so their texts go
// on being refreshed while the panels are hidden and are current if shown again.
void GameScreenHandler::HideAllPanels() {
  for (const Entity panel :
       {Entity::UIEntityUpgradeObjectPanel, Entity::UIEntityUpgradeEquipmentPanel,
        Entity::UIEntityEquipmentNotificationPanel, Entity::UIEntityTrashChangePanel,
        Entity::UIEntityBuildingInvestPanel})
    GempWrapper::SetActive(panel, false);
}

// One bar element per type in the scene, so each record shows or hides its own rather than the
// last record deciding for all.
void GameScreenHandler::UpdateEquipmentBar() {
  // Without base data the game is not loading at all; that is reported once, elsewhere.
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  if (!base || !base->EquipmentViewData) return;
  const PlayerPrefsDataObject* record = DataManager::PlayerData();
  if (!record) return;
  const auto& views = base->EquipmentViewData->EquipmentViews;
  for (const auto& equipment : record->EquipmentList) {
    if (!equipment) continue;
    const auto view = views.find({equipment->Type, equipment->Level});
    // Views are keyed by type and level together. A pair without a view leaves its bar element as
    // it was, so level 0 hides an element only if a view exists for that level.
    if (view == views.end() || !view->second) continue;
    const auto id = static_cast<int32_t>(equipment->Type);
    GempWrapper::SetUISprite(Entity::UIImageEquipment, view->second->Sprite, id);
    GempWrapper::SetText(Entity::UITextEquipmentLevel, std::to_string(view->second->Level), id);
    GempWrapper::SetActive(Entity::UIEntityEquipment, equipment->Level != 0, id);
  }
}

void GameScreenHandler::ShowCloseButton(bool shown) {
  GempWrapper::SetActive(Entity::UIButtonClosePanel, shown, kCloseButtonId);
}

void GameScreenHandler::I_ActivateObjectUpgradePanel(Payload* data) {
  const auto* m = As<ActivateObjectUpgradePanel_Message>(data);
  if (!m) return;
  // A message without a cost leaves the texts of the previous one in place.
  if (m->Cost)
    SetCost(Entity::UITextUpgradeObjectNeedResource, Entity::UITextUpgradeObjectNeedCount,
            *m->Cost);
  GempWrapper::SetActive(Entity::UIEntityUpgradeObjectPanel, m->IsActive);
  // The trash and invest panels raise this flag while they are open and take the close button
  // away; this check keeps an upgrade panel from bringing it back.
  if (!_secondPanelActive) ShowCloseButton(true);
}

void GameScreenHandler::I_ActivateEquipmentUpgradePanel(Payload* data) {
  const auto* m = As<ActivateEquipmentUpgradePanel_Message>(data);
  if (!m) return;
  if (m->Cost)
    SetCost(Entity::UITextUpgradeEquipmentNeedResource, Entity::UITextUpgradeEquipmentNeedCount,
            *m->Cost);
  GempWrapper::SetText(Entity::UITextUpgradeEquipmentType, NameOf(m->EquipmentType));
  GempWrapper::SetText(Entity::UITextUpgradeEquipmentLevel,
                       LevelText("next level:", m->EquipmentLevel));
  GempWrapper::SetActive(Entity::UIEntityUpgradeEquipmentPanel, m->IsActive);
  // Cleared first, so a closing message or one without a cost leaves no price, and neither ledger
  // changes nor presses touch the button's caption afterwards.
  _equipmentCost.reset();
  if (m->IsActive && m->Cost) _equipmentCost = *m->Cost;
  // Removes a "Need ..." caption left by an earlier press. ShowEquipmentPrice would restore it
  // only for a price that can be paid.
  GempWrapper::SetText(Entity::UIButtonUpgradeEquipment, "Upgrade");
  ShowEquipmentPrice();
}

// The price in the colour of whether the ledger holds it, and the button green only then.
void GameScreenHandler::ShowEquipmentPrice() {
  if (!_equipmentCost) return;
  // Remembered for the click handler, which explains a press only when this is false.
  _equipmentPayable = ResourceManager::HasResourceByType(*_equipmentCost, false);
  const engine::Color color = BubbleResourceView::NeedColorOf(*_equipmentCost);
  GempWrapper::SetColor(Entity::UITextUpgradeEquipmentNeedCount, color);
  GempWrapper::SetColor(Entity::UITextUpgradeEquipmentNeedResource, color);
  ShowButtonPayable(Entity::UIButtonUpgradeEquipment, _equipmentPayable);
  // While the price cannot be paid the caption is left alone, so a "Need ..." text stays until the
  // ledger holds enough.
  if (_equipmentPayable) GempWrapper::SetText(Entity::UIButtonUpgradeEquipment, "Upgrade");
}

void GameScreenHandler::I_ButtonUpgradeEquipment_Clicked(Payload*) {
  if (_equipmentCost && !_equipmentPayable)
    GempWrapper::SetText(Entity::UIButtonUpgradeEquipment, Missing(*_equipmentCost));
}

// The message is not read: whichever kind changed, the price is checked against the ledger again,
// and without a kept price nothing happens.
void GameScreenHandler::I_UpdateResource(Payload*) {
  ShowEquipmentPrice();
}

void GameScreenHandler::I_PlayerEquipmentLevelUpdated(Payload*) {
  UpdateEquipmentBar();
}

// A repeat of the same or a lower level only keeps the panel up longer, until the reset timer
// (half the show time) lets that level refresh the texts again.
void GameScreenHandler::I_ActivateEquipmentNotificationPanel(Payload* data) {
  const auto* m = As<ActivateEquipmentNotificationPanel_Message>(data);
  if (!m) return;
  if (_notificationHideTimer->IsActive()) _notificationHideTimer->StopTimer();
  // With a show time of 2 s, level 3 arriving at 0 s fills the panel. A repeat at 0.5 s only moves
  // the hiding to 2.5 s. At 1 s the reset timer sets the remembered level to 0, so a repeat at 1.2
  // s writes the texts again and moves the hiding to 3.2 s.
  if (_notificationEquipmentLevel < m->Level) {
    GempWrapper::SetText(Entity::UITextEquipmentNotificationType, NameOf(m->Type));
    GempWrapper::SetText(Entity::UITextEquipmentNotificationLevel, LevelText("level: ", m->Level),
                         kNotificationNewLevelId);
    // Read from the player's record as the message arrives; the two ids keep the announced level
    // and the recorded one in separate texts.
    GempWrapper::SetText(Entity::UITextEquipmentNotificationLevel,
                         LevelText("level: ", StoredLevel(m->Type)), kNotificationStoredLevelId);
    GempWrapper::SetActive(Entity::UIEntityEquipmentNotificationPanel, true);
    _notificationEquipmentType = m->Type;
    _notificationEquipmentLevel = m->Level;
    _notificationResetTimer->SetTimer(NotificationShowTime * 0.5f);
    _notificationResetTimer->StartTimer();
  }
  // Set again before each start, because stopping or completing a timer unsets it and StartTimer
  // ignores an unset timer.
  _notificationHideTimer->SetTimer(NotificationShowTime);
  _notificationHideTimer->StartTimer();
}

void GameScreenHandler::HideNotification() {
  GempWrapper::SetActive(Entity::UIEntityEquipmentNotificationPanel, false);
  // Forgotten together with the panel; otherwise the next message at this level could pass for a
  // repeat and leave the panel hidden.
  _notificationEquipmentLevel = 0;
}

void GameScreenHandler::I_ActivateTrashChangePanel(Payload* data) {
  const auto* m = As<ActivateTrashChangePanel_Message>(data);
  if (!m) return;
  if (m->Cost) {
    SetCost(Entity::UITextTrashChangeType, Entity::UITextTrashChangeCount, *m->Cost,
            kTrashChangeCostId);
    // Results are switched off before the new list switches on its own, so a list of two does not
    // leave the third row of an earlier list showing.
    GempWrapper::SetActive(Entity::UIEntityTrashChangeResult, false);
    int32_t id = kTrashChangeCostId;
    for (const auto& result : m->ResultList) {
      // The cost holds the first id and results take the ones after it. The id advances before the
      // null check, so an empty entry keeps its place and later rows do not shift.
      ++id;
      GempWrapper::SetActive(Entity::UIEntityTrashChangeResult, true, id);
      if (result)
        SetCost(Entity::UITextTrashChangeType, Entity::UITextTrashChangeCount, *result, id);
    }
  }
  // Follows the panel both ways: opening raises the flag and closing lowers it, after which an
  // upgrade panel may show the close button again.
  _secondPanelActive = m->IsActive;
  ShowCloseButton(false);
  GempWrapper::SetActive(Entity::UIEntityTrashChangePanel, m->IsActive);
}

void GameScreenHandler::I_ActivateBuildingInvestPanel(Payload* data) {
  const auto* m = As<ActivateBuildingInvestPanel_Message>(data);
  if (!m) return;
  // Kept because a press that pays nothing overwrites the button's text, and ShowInvestPrice needs
  // the original to put back.
  _investCaption = InvestCaption(m->Type);
  GempWrapper::SetText(Entity::UITextBuildingInvestButton, _investCaption);
  _secondPanelActive = m->IsActive;
  ShowCloseButton(false);
  GempWrapper::SetActive(Entity::UIEntityBuildingInvestPanel, m->IsActive);
  // The builder asking is the one the player stands on.
  _investBuilder = nullptr;
  // The key built in ShowInvestPrice contains separators and so is never empty; clearing this
  // makes the next call with a builder send everything, even if nothing differs from the last
  // panel.
  _investShown.clear();
  // A closing message leaves the builder null, which ends the refresh per frame and makes presses
  // do nothing. If several builders report the player nearby, the last one found is used.
  if (m->IsActive)
    for (Builder* builder : GetSceneObject().GetScene().FindObjectsOfType<Builder>())
      if (builder->PlayerNearby()) _investBuilder = builder;
  ShowInvestPrice();
}

// What the panel builds ("Workshop 1/3"), what it still asks for, in the colour of whether the
// ledger holds all of it, and the button green while a press would pay something.
void GameScreenHandler::ShowInvestPrice() {
  const Builder* builder = _investBuilder.Get();
  const InvestEntityData* invest = builder ? builder->InvestEntityData.Get() : nullptr;
  if (!invest) return;
  std::string left;
  // The two flags differ because a price can be paid in parts. With 20 of one kind asked and 5
  // held, and 10 of another asked and none held, all is false and some is true: the text takes the
  // "not enough" colour while the button is green.
  bool all = true;
  bool some = false;
  for (const auto& entry : invest->RemainingInvestList()) {
    // Entries already paid off are skipped, so they affect neither the text nor the flags.
    if (!entry || entry->Count <= 0) continue;
    if (!left.empty()) left += ", ";
    left += CommonUtils::ToHumanizeString(entry->Count) + " " + NameOf(entry->Type);
    all = all && ResourceManager::HasResourceByType(*entry, false);
    some = some || ResourceManager::GetResourceCountByType(entry->Type, false) > 0;
  }
  const std::string name = IslandGoal::TitleOf(*invest);
  // Joins all that the panel shows into one key, such as "Workshop 1/3|12 METAL|s", where the last
  // letter stands for all, some or none payable.
  const std::string shown = name + '|' + left + '|' + (all ? "a" : some ? "s" : "n");
  // This runs every frame, so an unchanged key ends it before anything is sent. It also lets the
  // "Need ..." caption of a press stay until the name, the amounts or the payable state change.
  if (shown == _investShown) return;
  _investShown = shown;
  _investPayable = some;
  GempWrapper::SetText(Entity::UITextBuildingInvestLeft, name, kInvestNameId);
  // With nothing left to pay the text is cleared instead of reading " left".
  GempWrapper::SetText(Entity::UITextBuildingInvestLeft, left.empty() ? left : left + " left",
                       kInvestLeftId);
  // Missing view data costs only the colour; the button and its caption are still updated.
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  if (base && base->ResourceViewData)
    GempWrapper::SetColor(Entity::UITextBuildingInvestLeft,
                          all ? base->ResourceViewData->HasResourceTextColor
                              : base->ResourceViewData->NotEnoughtResourceTextColor,
                          kInvestLeftId);
  ShowButtonPayable(Entity::UIButtonBuildingInvest, some);
  if (some) GempWrapper::SetText(Entity::UITextBuildingInvestButton, _investCaption);
}

void GameScreenHandler::I_ButtonBuildingInvest_Clicked(Payload*) {
  const Builder* builder = _investBuilder.Get();
  // If even one remaining kind is held the press can pay something, so the caption stays. The
  // explanation is for a press that would take nothing.
  if (!builder || _investPayable) return;
  const InvestEntityData* invest = builder->InvestEntityData.Get();
  // The panel lists each remaining kind, but the caption names just the first; an empty list or a
  // null first entry leaves it unchanged.
  if (invest && !invest->RemainingInvestList().empty() && invest->RemainingInvestList().front())
    GempWrapper::SetText(Entity::UITextBuildingInvestButton,
                         Missing(*invest->RemainingInvestList().front()));
}

void GameScreenHandler::OnUpdate() {
  // Asking every frame picks up both a change in the ledger and a change in what the builder still
  // needs, without relying on a message for either.
  if (_investBuilder) ShowInvestPrice();
}

// The close button and the second panel's flag stay as they are.
void GameScreenHandler::I_ButtonClosePanel_Clicked(Payload*) {
  HideAllPanels();
}
