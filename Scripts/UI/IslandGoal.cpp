/*
 * Works out the next goal from the scene each time it is asked and keeps no state between calls.
 * Current takes the chain's current condition, goes through the island's triggers and picks one
 * unpaid investment from the cells that still hold the condition back. The helpers then turn that
 * investment into a verb, a name, a stage, a price and a place to walk to. Names come from the
 * scene objects and stage numbers from their order, so renaming or reordering objects changes what
 * the player reads.
 */
#include "Scripts/UI/IslandGoal.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "Scripts/Components/Building/Builder.h"
#include "Scripts/Components/Island/CellStateChangeProgressionTrigger.h"
#include "Scripts/Components/Island/Island.h"
#include "Scripts/Components/Island/IslandProgression.h"
#include "Scripts/Components/Unlock/Cell.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Components/Unlock/InvestRecord.h"
#include "Scripts/Components/Unlock/UnlockArea.h"
#include "engine/core/EnumEntries.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

using ProgressionType = IslandProgression_Message::ProgressionType;

// A capital starts a new word, and so does a digit that does not follow another digit:
// "GroveHouse12" gives "Grove", "House" and "12". A run of capitals falls apart into single
// letters.
std::vector<std::string> Words(const std::string& name) {
  std::vector<std::string> words;
  for (const char c : name) {
    const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
    const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    if (words.empty() || upper ||
        (digit && !std::isdigit(static_cast<unsigned char>(words.back().back()))))
      words.emplace_back();
    if (c != '_' && c != ' ') words.back().push_back(c);
  }
  std::erase_if(words, [](const std::string& w) { return w.empty(); });
  return words;
}

// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF.
std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// An investment without entity data counts as open, so nothing is ever asked for it.
bool IsOpen(const InvestRecord& invest) {
  const EntityData* state = invest.InvestedEntityData.Get();
  return !state || state->CurrentData->State == UnlockState::Open;
}

// The outermost cell holding an object, below its island: a building's stage is named by the
// building.
const engine::SceneObject* NamingCell(const engine::SceneObject& object) {
  const engine::SceneObject* named = nullptr;
  // The climb goes on past the first cell, each higher one replacing the last, and stops at the
  // island before looking for a cell on it. An object with no cell above it names itself.
  for (const engine::Transform* at = &object.GetTransform(); at; at = at->Parent()) {
    const engine::SceneObject& here = at->GetSceneObject();
    if (here.GetComponent<Island>()) break;
    if (here.GetComponent<Cell>()) named = &here;
  }
  return named ? named : &object;
}

// Where the player pays for an investment: its builder's pad or its pay-in area.
engine::SceneObject* PlaceOf(const InvestRecord& invest) {
  engine::SceneObject& object = invest.GetSceneObject();
  // A builder counts only if it pays into this very record, since the children may hold builders
  // for other investments. The pay-in area comes next and the object itself last, so the result is
  // never null.
  for (Builder* builder : object.GetComponentsInChildren<Builder>(true))
    if (static_cast<const InvestRecord*>(builder->InvestEntityData.Get()) == &invest)
      return &builder->GetSceneObject();
  if (auto* area = object.GetComponentInChildren<UnlockArea>(true)) return &area->GetSceneObject();
  return &object;
}

std::string VerbOf(const InvestRecord& invest) {
  using InvestType = ActivateBuildingInvestPanel_Message::InvestType;
  for (const Builder* builder : invest.GetSceneObject().GetComponentsInChildren<Builder>(true)) {
    if (static_cast<const InvestRecord*>(builder->InvestEntityData.Get()) != &invest) continue;
    if (builder->InvestType == InvestType::Fixing) return "Fix";
    if (builder->InvestType == InvestType::Connection) return "Connect";
  }
  // Covers a builder of any other type as well as an investment that no builder pays into.
  return "Build";
}

// "1/3" for the first of a building's three stages; empty for a cell of one investment.
std::string StageOf(const InvestRecord& invest) {
  // The stages are counted under the naming cell, not under the investment's own object, which may
  // hold just one of them.
  const std::vector<InvestRecord*> stages =
      NamingCell(invest.GetSceneObject())->GetComponentsInChildren<InvestRecord>(true);
  if (stages.size() < 2) return {};
  const auto at = std::ranges::find(stages, &invest);
  // The index is counted from zero: the second of three stages stands at 1 and gives "2/3".
  return std::to_string(at - stages.begin() + 1) + '/' + std::to_string(stages.size());
}

// A null invest means that nothing is owed. The locked flag lets Current rank an investment below
// one that is not locked.
struct Candidate {
  const InvestRecord* invest = nullptr;
  bool locked = false;
};

// The cell's first investment still owed.
Candidate FirstOwed(const engine::SceneObject& cell) {
  for (const InvestRecord* invest : cell.GetComponentsInChildren<InvestRecord>(true)) {
    if (IsOpen(*invest)) continue;
    // The entity data cannot be null here, because IsOpen returns true without it.
    return {invest, invest->InvestedEntityData->CurrentData->State == UnlockState::Locked};
  }
  return {};
}

// True when the watched cell is not in the state a dependency asks for and that dependency's kind
// is still in remaining. Kinds no longer in remaining are passed over, whatever state the cell is
// in.
bool Waits(const CellStateChangeProgressionTrigger& trigger,
           const std::vector<ProgressionType>& remaining) {
  const Cell* cell = trigger.WatchedCell();
  const EntityData* data = cell ? cell->CellData.Get() : nullptr;
  if (!data) return false;
  for (const auto& dependency : trigger.Dependencies())
    if (std::ranges::find(remaining, dependency.ProgressionType) != remaining.end() &&
        data->CurrentData->State != dependency.PredicatState)
      return true;
  return false;
}

}  // namespace

std::string IslandGoal::NameOf(const engine::SceneObject& cell) {
  std::vector<std::string> words = Words(cell.Name());
  if (const Island* island = cell.GetComponentInParent<Island>(true)) {
    const std::vector<std::string> own = Words(island->GetSceneObject().Name());
    // Only the first words are compared, and a name of one word is left alone so that it cannot
    // become empty. "RiverOldMillSite" on "RiverIsland" loses "River" here and "Site" below, and
    // ends as "Old mill".
    if (words.size() > 1 && !own.empty() && words.front() == own.front())
      words.erase(words.begin());
  }
  // The size is checked again after the island's name has gone, so "GrovePlot" on "GroveIsland"
  // stays "Plot".
  if (words.size() > 1 && (words.back() == "Plot" || words.back() == "Site")) words.pop_back();
  std::string name;
  for (const std::string& word : words) {
    if (!name.empty()) name += ' ';
    name += name.empty() ? word : Lower(word);
  }
  return name;
}

std::string IslandGoal::TitleOf(const InvestRecord& invest) {
  const std::string stage = StageOf(invest);
  const std::string name = NameOf(*NamingCell(invest.GetSceneObject()));
  return stage.empty() ? name : name + ' ' + stage;
}

std::string IslandGoal::KindWord(ResourceType kind) {
  if (kind == ResourceType::CURRENCY) return "coins";
  if (kind == ResourceType::ECO_POINT) return "eco points";
  // The other kinds are read from their enum names, so a name like IRON_ORE would become "iron
  // ore".
  std::string word = Lower(
      std::string(engine::FindEnumName(EnumEntries(ResourceType{}), static_cast<int64_t>(kind))));
  std::ranges::replace(word, '_', ' ');
  return word;
}

std::string IslandGoal::OwedText(const InvestRecord& invest) {
  std::vector<std::string> parts;
  for (const auto& entry : invest.RemainingInvestList())
    if (entry && entry->Count > 0)
      parts.push_back(std::to_string(entry->Count) + ' ' + KindWord(entry->Type));
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    // The last part is joined with "and", the earlier ones with commas: "5 wood, 3 metal and 2
    // coins".
    if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
    text += parts[i];
  }
  return text;
}

std::optional<IslandGoal::Goal> IslandGoal::Current(engine::Scene& scene) {
  const IslandProgression* chain = scene.FindObjectOfType<IslandProgression>();
  if (!chain) return std::nullopt;
  const auto& conditions = chain->Conditions();
  const int32_t index = chain->CurrentIslandIndex();
  // An index outside the conditions means there is no current island, and it must be caught before
  // the list is read.
  if (index < 0 || index >= static_cast<int32_t>(conditions.size())) return std::nullopt;
  const Island* island = conditions[index].Island();
  if (!island) return std::nullopt;
  const std::vector<ProgressionType>& remaining = conditions[index].Remaining();

  Goal goal;
  int32_t built = 0;
  int32_t stages = 0;
  // The first find stands unless it is locked and a later one is not: locked A, locked B and
  // payable C give C, while payable A keeps its place before payable C.
  Candidate next;
  for (const auto* trigger :
       island->GetSceneObject().GetComponentsInChildren<CellStateChangeProgressionTrigger>(true)) {
    const Cell* cell = trigger->WatchedCell();
    if (!cell) continue;
    for (const InvestRecord* invest :
         cell->GetSceneObject().GetComponentsInChildren<InvestRecord>(true)) {
      // Counted before the Waits check, so cells that no longer hold the island back still add to
      // the progress.
      ++stages;
      if (IsOpen(*invest)) ++built;
    }
    if (!Waits(*trigger, remaining)) continue;
    const Candidate owed = FirstOwed(cell->GetSceneObject());
    // What can be paid now comes before what waits for something else to open.
    if (owed.invest && (!next.invest || (next.locked && !owed.locked))) next = owed;
  }
  // Two built stages of five give 0.4; an island with no stages gives 0 instead of dividing by
  // zero.
  goal.Progress = stages > 0 ? static_cast<float>(built) / static_cast<float>(stages) : 0.0f;
  if (remaining.empty()) {
    // Nothing remaining means a full bar, even if some stages were never built.
    goal.Progress = 1.0f;
    goal.Text = "Island cleaned!";
  } else if (next.invest) {
    const InvestRecord& invest = *next.invest;
    std::string what = Lower(NameOf(*NamingCell(invest.GetSceneObject())));
    if (const std::string stage = StageOf(invest); !stage.empty()) what += " (" + stage + ')';
    goal.Text = VerbOf(invest) + " the " + what + ": " + OwedText(invest) + " to go";
    // The only branch that sets a target; for the other texts GoalLine has no place to put its
    // arrow.
    goal.Target = PlaceOf(invest);
  } else if (std::ranges::find(remaining, ProgressionType::ComingSoon) != remaining.end()) {
    // Tested before the trash, so this text wins when both kinds remain.
    goal.Text = "More islands coming soon";
  } else if (std::ranges::find(remaining, ProgressionType::TrashCollected) != remaining.end()) {
    goal.Text = "Clean up the trash";
  }
  // If no branch matched, the text is empty and GoalLine hides its panel.
  return goal;
}
