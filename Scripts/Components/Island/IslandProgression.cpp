#include "Scripts/Components/Island/IslandProgression.h"

#include <algorithm>

#include "Scripts/Components/Island/Island.h"
#include "Scripts/Components/Island/SavedPlayerPlace.h"
#include "Scripts/Interfaces/Messages/FlowMessages.h"
#include "Scripts/Manager/Data/SavedState.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

namespace {

bool Takes(const CompleteIslandCondition& condition,
           IslandProgression_Message::ProgressionType type) {
  return std::ranges::find(condition.Remaining(), type) != condition.Remaining().end();
}

}  // namespace

IslandProgression::~IslandProgression() = default;

void IslandProgression::Fields(engine::FieldVisitor& v) {
  v.Field("Hash", Hash);
  v.Field("_completeIslandConditionList", _completeIslandConditionList,
          [this] { return CheckConditions(); });
}

// An empty string means the list is usable. Positions in the message count from 0, so "condition
// 0" is the entry whose island OnCreate numbers 1.
std::string IslandProgression::CheckConditions() const {
  if (_completeIslandConditionList.empty()) return "the chain has no island condition";
  for (size_t i = 0; i < _completeIslandConditionList.size(); ++i)
    if (_completeIslandConditionList[i].Remaining().empty())
      return "condition " + std::to_string(i) +
             " lists no progression, so its island would never finish";
  return {};
}

void IslandProgression::OnCreate() {
  // A template that gave the list was checked as it loaded; this catches one that left it out.
  if (_completeIslandConditionList.empty())
    LogSystem::LogMissingSetting("IslandProgression", GetSceneObject().Name(),
                                 "_completeIslandConditionList");
  GEMP::AddAllInterfaceListeners(this);
  for (size_t i = 0; i < _completeIslandConditionList.size(); ++i)
    if (Island* island = _completeIslandConditionList[i].Island())
      island->Init(static_cast<int32_t>(i) + 1);
  // Current from creation rather than from start: the triggers report as they start, and the
  // order in which components start must not lose their reports. For the same reason whether
  // the file holds the chain is known from creation.
  Listen(0);
  // From the lists as the scene gives them, before any is used up.
  _lastPlayable = LastPlayableIndex();
  PlayerPrefsDataObject* save = DataManager::PlayerData();
  SavedRecordList<IslandProgressionDataType>* list = save ? &save->IslandProgressionList : nullptr;
  // A copy of what the file said, since the record itself follows the chain from now on.
  if (const auto saved = list ? list->Find(Hash) : nullptr)
    _saved = std::make_shared<IslandProgressionDataType>(*saved);
  if (list) _record = SavedState::Bind(list, Hash, {}, GetSceneObject().Name());
}

void IslandProgression::OnStart() {
  if (_saved) RestoreSaved();
  Mirror();
}

void IslandProgression::RestoreSaved() {
  const int32_t islands = static_cast<int32_t>(_completeIslandConditionList.size());
  const int32_t target = std::clamp(_saved->CurrentIslandIndex, 0, islands);
  while (_currentIslandIndex < target && Current()) CompleteCurrent();
  CompleteIslandCondition* condition = Current();
  if (!condition) return;
  std::vector<ProgressionType> remaining;
  for (const int32_t number : _saved->RemainingProgressionList)
    remaining.push_back(static_cast<ProgressionType>(number));
  condition->KeepOnly(remaining);
  // Taken from the start, as an island that waits for nothing never finishes by a report.
  if (condition->Remaining().empty()) CompleteCurrent();
}

void IslandProgression::Mirror() {
  MirrorAt(_currentIslandIndex);
}

void IslandProgression::MirrorAt(int32_t index) {
  if (!_record) return;
  _record->CurrentIslandIndex = index;
  _record->RemainingProgressionList.clear();
  if (index >= static_cast<int32_t>(_completeIslandConditionList.size())) return;
  for (const ProgressionType type :
       _completeIslandConditionList[static_cast<size_t>(index)].Remaining())
    _record->RemainingProgressionList.push_back(static_cast<int32_t>(type));
}

int32_t IslandProgression::LastPlayableIndex() const {
  for (int32_t i = static_cast<int32_t>(_completeIslandConditionList.size()) - 1; i >= 0; --i)
    if (!Takes(_completeIslandConditionList[static_cast<size_t>(i)], ProgressionType::ComingSoon))
      return i;
  return -1;
}

void IslandProgression::OnDestroy() {
  StopListening();
  GEMP::RemoveAllInterfaceListeners(this);
}

void IslandProgression::I_IslandProgression(Payload* data) {
  const auto* message = As<IslandProgression_Message>(data);
  CompleteIslandCondition* condition = Current();
  if (!message || !condition) return;
  if (!_isLoadingComplete) {
    // The saved chain already counts what the loading replay reports.
    if (_saved) return;
    if (!Takes(*condition, message->Type)) {
      _heldWhileLoading.push_back(message->Type);
      return;
    }
  }
  condition->CheckProgression(message->Type);
  Mirror();
}

void IslandProgression::I_LoadingComplete(Payload*) {
  _isLoadingComplete = true;
  _heldWhileLoading.clear();
  RepairSavedPlayerPlace(*this);
}

CompleteIslandCondition* IslandProgression::Current() {
  if (_currentCompleteCondition < 0) return nullptr;
  return &_completeIslandConditionList[static_cast<size_t>(_currentCompleteCondition)];
}

// Past the end nothing changes; CompleteCurrent has stopped listening by then, so Current() stays
// null and later reports are ignored.
void IslandProgression::Listen(int32_t index) {
  if (index >= static_cast<int32_t>(_completeIslandConditionList.size())) return;
  _currentCompleteCondition = index;
  _completeHandler = Current()->OnComplete.Add([this] { CompleteCurrent(); });
}

void IslandProgression::StopListening() {
  if (CompleteIslandCondition* condition = Current())
    condition->OnComplete.Remove(_completeHandler);
  _currentCompleteCondition = -1;
  _completeHandler = 0;
}

void IslandProgression::CompleteCurrent() {
  Island* finished = Current()->Island();
  const bool endsPlay = _isLoadingComplete && _currentIslandIndex == _lastPlayable;
  StopListening();
  const size_t nextIndex = static_cast<size_t>(_currentIslandIndex) + 1;
  Island* next = nextIndex < _completeIslandConditionList.size()
                     ? _completeIslandConditionList[nextIndex].Island()
                     : nullptr;
  // Where the chain will stand, before the island's end: that writes the progress file (its
  // analytics), and a file that held the island unfinished with its objects open would hold it
  // so for good.
  MirrorAt(static_cast<int32_t>(nextIndex));
  if (finished) finished->FinishClean(next);
  const int32_t oldest = _currentIslandIndex - kFinishedIslandsKept;
  if (oldest >= 0)
    if (Island* island = _completeIslandConditionList[static_cast<size_t>(oldest)].Island())
      island->Hide();
  ++_currentIslandIndex;
  Listen(_currentIslandIndex);
  Mirror();
  // After the chain has moved on, so that a save on the way sees it finished.
  if (endsPlay) GEMP::Emit(PlayerCompleteLevel_Message(0, 0, false));
  OfferHeldReports();
}

// Each held report the new current island takes is used up; the rest wait on.
void IslandProgression::OfferHeldReports() {
  std::vector<ProgressionType> held;
  held.swap(_heldWhileLoading);
  for (size_t i = 0; i < held.size(); ++i) {
    CompleteIslandCondition* condition = Current();
    if (!condition) break;
    if (!Takes(*condition, held[i])) {
      _heldWhileLoading.push_back(held[i]);
      continue;
    }
    // Taking the last one finishes this island too, which offers what is left to the next.
    const bool finishes = condition->Remaining().size() == 1;
    if (finishes)
      _heldWhileLoading.insert(_heldWhileLoading.end(),
                               held.begin() + static_cast<std::ptrdiff_t>(i + 1), held.end());
    condition->CheckProgression(held[i]);
    if (finishes) return;
  }
}
