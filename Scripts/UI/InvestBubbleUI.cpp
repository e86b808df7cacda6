/*
 * Draws the remaining debt of one investment into parallel lists of slots and keeps a copy of what
 * it drew. A redraw comes from creation, from a resource update on the bus, or from the check on
 * each update that compares the copy with the record. The state of the invested entity decides
 * whether the bubble's object is active, and reaching Open ends both subscriptions.
 */
#include "Scripts/UI/InvestBubbleUI.h"

#include <algorithm>
#include <string>

#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestRecord.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/UI/Bubbles/BubbleResourceView.h"
#include "Scripts/UI/IslandGoal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Compares index by index, so the same kinds in another order count as a change, and so does a
// null entry.
bool SameAmounts(const std::vector<PlayerResourceType>& shown, const ResourceAmountList& owed) {
  if (shown.size() != owed.size()) return false;
  for (size_t i = 0; i < shown.size(); ++i)
    if (!owed[i] || owed[i]->Type != shown[i].Type || owed[i]->Count != shown[i].Count)
      return false;
  return true;
}

}  // namespace

void InvestBubbleUI::Fields(engine::FieldVisitor& v) {
  v.Field("_invest", _invest);
  v.Field("NeedResourceParenList", NeedResourceParenList);
  v.Field("NeedResourceImageList", NeedResourceImageList);
  v.Field("NeedResourceTextList", NeedResourceTextList);
  v.Field("Title", Title);
}

void InvestBubbleUI::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
  _isGEMPInited = true;
  InvestRecord* invest = _invest.Get();
  if (!invest) {
    LogSystem::Log(std::string("[Invest Bubble UI]: Not linked invest entity data in ")
                       .append(GetSceneObject().Name()),
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
    return;
  }
  if (EntityData* invested = invest->InvestedEntityData.Get()) {
    _stateHandler =
        invested->OnChangeState.Add([this](UnlockState state) { OnInvestedStateChanged(state); });
    // The present state is applied by hand, and after Add: if the entity is already open,
    // Unsubscribe needs the stored handler id to remove it.
    OnInvestedStateChanged(invested->CurrentData->State);
  }
  FillSlots();
}

void InvestBubbleUI::OnDestroy() {
  Unsubscribe();
}

void InvestBubbleUI::I_UpdateResource(Payload*) {
  FillSlots();
}

void InvestBubbleUI::OnUpdate() {
  if (OwedChanged()) FillSlots();
}

void InvestBubbleUI::OnInvestedStateChanged(UnlockState state) {
  const bool open = state == UnlockState::Open;
  GetSceneObject().SetActive(!open);
  if (open) Unsubscribe();
}

void InvestBubbleUI::FillSlots() {
  const InvestRecord* invest = _invest.Get();
  if (!invest) return;
  const ResourceAmountList& owed = invest->RemainingInvestList();
  _shownOwed.clear();
  // A null entry is stored as a default value, so the copy keeps the length and the indices of the
  // record's list.
  for (const auto& entry : owed) _shownOwed.push_back(entry ? *entry : PlayerResourceType());
  // The image list sets the number of slots; the parent and text lists may be shorter. With three
  // images and two kinds owed, slots 0 and 1 are filled and the parent of slot 2 is switched off.
  for (size_t i = 0; i < NeedResourceImageList.size(); ++i) {
    const bool shown = i < _shownOwed.size();
    if (i < NeedResourceParenList.size())
      if (engine::SceneObject* slot = NeedResourceParenList[i].Get()) slot->SetActive(shown);
    if (!shown) continue;
    engine::Text* text = i < NeedResourceTextList.size() ? NeedResourceTextList[i].Get() : nullptr;
    BubbleResourceView::ShowNeed(NeedResourceImageList[i].Get(), text, _shownOwed[i]);
  }
  // Kinds beyond the last slot are not drawn, so they must not push the title higher.
  ShowTitle(std::min(_shownOwed.size(), NeedResourceImageList.size()));
}

void InvestBubbleUI::ShowTitle(size_t shownSlots) {
  // The slots stand from the bubble's foot, one above the other.
  constexpr float kSlotsFoot = 10.0f;
  // Two shown slots put the title at 10 + 80 * 2 = 170, none at 10.
  constexpr float kSlotPitch = 80.0f;
  engine::Text* title = Title.Get();
  const InvestRecord* invest = _invest.Get();
  if (!title || !invest) return;
  title->SetText(IslandGoal::TitleOf(*invest));
  if (auto* rect = title->GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition({0.0f, kSlotsFoot + kSlotPitch * static_cast<float>(shownSlots)});
}

bool InvestBubbleUI::OwedChanged() const {
  const InvestRecord* invest = _invest.Get();
  return invest && !SameAmounts(_shownOwed, invest->RemainingInvestList());
}

// Both opening and destruction lead here, so the flag keeps the removal from the bus to a single
// time.
void InvestBubbleUI::Unsubscribe() {
  if (_isGEMPInited) GEMP::RemoveAllInterfaceListeners(this);
  _isGEMPInited = false;
  if (InvestRecord* invest = _invest.Get())
    if (EntityData* invested = invest->InvestedEntityData.Get())
      invested->OnChangeState.Remove(_stateHandler);
  _stateHandler = 0;
}
