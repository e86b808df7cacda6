/*
 * Plays the island chain one frame at a time: bookkeeping comes first, then one step of a
 * four-phase machine that chooses an errand, walks a planned route, closes in on the place and
 * stays until the errand is done or patience runs out. Every errand ends in Finish, which lets go
 * of the stick and returns to choosing after a short random pause. The current errand, its route
 * and the frame counter of the phase are shared by all the phases, so a phase that calls Finish
 * must not touch the errand afterwards. Play ends when the chain is complete or nothing has
 * progressed for too long.
 */
#include "app/bot/Autoplay.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "Scripts/Components/Building/Builder.h"
#include "Scripts/Components/InteractableArea/ResourceArea.h"
#include "Scripts/Components/Island/ComingSoonIslandProgression.h"
#include "Scripts/Components/Island/Island.h"
#include "Scripts/Components/Island/IslandProgression.h"
#include "Scripts/Components/Island/IslandSupply.h"
#include "Scripts/Components/Storage/InputOutputStorageRepresent.h"
#include "Scripts/Components/Storage/PlayerInventory.h"
#include "Scripts/Components/Storage/StackRepresenter.h"
#include "Scripts/Components/Unlock/InvestEntityData.h"
#include "Scripts/Components/Unlock/UnlockArea.h"
#include "Scripts/System/LogSystem.h"
#include "app/bot/Sight.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

// A waypoint counts as reached this close; the last leg ends inside the place's trigger.
constexpr float kWaypointReach = 0.3f;
// Route goals: cells this close to a place's trigger box.
constexpr float kGoalReach = 0.3f;
// The walk is checked for headway this often; this little headway is a stall.
constexpr int32_t kHeadwayFrames = 90;
constexpr float kHeadway = 0.3f;
constexpr int32_t kReplans = 4;
constexpr int32_t kApproachFrames = 150;
constexpr float kCentreReach = 0.35f;
constexpr int32_t kIdleFrames = 60;
// A person takes a moment between one errand and the next, and never holds the stick quite
// straight: up to this many frames, and this many radians off the way.
constexpr int32_t kMostPauseFrames = 30;
constexpr float kMostWobble = 0.15f;

glm::vec2 Flat(glm::vec3 p) {
  return {p.x, p.z};
}

// Zero inside the box. The point's y holds the world's z, as Flat packs it. For a box from 0 to 2
// on both axes, the point (5, 6) gives dx 3, dz 4 and a distance of 5.
float DistanceToBox(glm::vec2 p, const engine::Bounds& box) {
  const float dx = std::max({box.min.x - p.x, 0.0f, p.x - box.max.x});
  const float dz = std::max({box.min.z - p.y, 0.0f, p.y - box.max.z});
  return std::hypot(dx, dz);
}

glm::vec3 PlaceCentre(const engine::SceneObject& place) {
  const auto trigger = sight::TriggerOf(place);
  return trigger ? trigger->Center() : place.GetTransform().Position();
}

}  // namespace

void Autoplay::OnUpdate() {
  if (complete_ || gaveUp_) return;
  if (!started_ && !Begin()) {
    // A level that failed to load never shows its main screen; waiting for it would be for ever.
    gaveUp_ = engine::Time::GameTime() > kStuckSeconds;
    return;
  }
  // The character can vanish after the start; without it there is no position to read, so play
  // ends before anything below asks for one.
  if (!character_) {
    gaveUp_ = true;
    return;
  }
  // Must run before Act: it measures lastStep_, which Approach reads to tell that the character is
  // blocked, and it may complete the chain.
  WatchIslands();
  if (complete_) {
    thumb_->Release();
    return;
  }
  if (engine::Time::GameTime() - lastProgress_ > kStuckSeconds) {
    gaveUp_ = true;
    thumb_->Release();
    return;
  }
  Act();
}

bool Autoplay::Begin() {
  scene_ = &engine::Engine::Current().GetScene();
  engine::SceneObject* character = scene_->Find("Player");
  engine::SceneObject* stick = sight::Shown(*scene_, "Joystick");
  auto* progression = scene_->FindObjectOfType<IslandProgression>();
  // Nothing but scene_ has been set by now, so a false here simply lets OnUpdate try again next
  // frame.
  if (!sight::Shown(*scene_, "MainScreen") || !character || !stick || !progression) return false;
  character_ = *character;
  progression_ = *progression;
  inventory_ = character->GetComponentInChildren<PlayerInventory>();
  thumb_ = std::make_unique<Thumb>(*character, *stick);

  std::vector<Island*> islands = scene_->FindObjectsOfType<Island>(true);
  // islands_ is indexed by the progression's island index, so the order has to follow the level
  // numbers.
  std::sort(islands.begin(), islands.end(),
            [](Island* a, Island* b) { return a->LevelNumber() < b->LevelNumber(); });
  for (Island* island : islands) {
    // The first island marked as coming soon ends the playable chain; those sorted after it are
    // left out too.
    if (island->GetSceneObject().GetComponent<ComingSoonIslandProgression>()) break;
    islands_.push_back({.name = island->GetSceneObject().Name()});
  }
  lastPlayable_ = static_cast<int32_t>(islands_.size()) - 1;
  islandIndex_ = startIsland_ = progression->CurrentIslandIndex();
  // The saved index may lie past the playable islands. With three of them and an index of 3,
  // lastPlayable_ is 2, all three are marked finished and complete_ is set at once.
  for (int32_t i = 0; i < std::min(islandIndex_, lastPlayable_ + 1); ++i)
    islands_[i].finished = islands_[i].finishedBefore = true;
  complete_ = islandIndex_ > lastPlayable_;
  islandStart_ = lastProgress_ = runStart_ = nextSample_ = engine::Time::GameTime();
  lastPosition_ = Here();
  started_ = true;
  // What the last session left must still let the chain be finished.
  if (const std::string shortfall = IslandSupply::Shortfall(*scene_); !shortfall.empty())
    LogSystem::Log(shortfall, LogSystem::LogImportance::veryImportant,
                   LogSystem::NotificationType::Error);
  return true;
}

glm::vec3 Autoplay::Here() const {
  return character_->GetTransform().Position();
}

void Autoplay::WatchIslands() {
  const glm::vec3 here = Here();
  lastStep_ = glm::distance(Flat(here), Flat(lastPosition_));
  lastPosition_ = here;
  const int32_t count = inventory_ ? inventory_->ResourceCount() : 0;
  const bool current = islandIndex_ >= 0 && islandIndex_ <= lastPlayable_;
  if (current) {
    IslandRun& run = islands_[islandIndex_];
    run.walked += lastStep_;
    // Counts rises alone: a load going 3, 5, 4 adds 2 to carried, and the drop takes nothing away.
    run.carried += std::max(count - lastCarriedCount_, 0);
    // Resources are what the ledger counts and what is carried that is not trash (the plastic
    // on the way from the machine to the plot), so paying from the back counts as spending.
    for (const engine::EnumEntry& entry : EnumEntries(ResourceType::NONE)) {
      const auto kind = static_cast<ResourceType>(entry.value);
      if (sight::IsTrash(kind)) continue;
      const int32_t held = sight::Ledger(kind) + Carried(kind);
      // The first sight of a kind just sets its baseline, so what a saved game already held is not
      // counted as earned. Ledger and back are summed, so moving 5 from one to the other changes
      // neither total.
      auto [at, fresh] = lastLedger_.emplace(kind, held);
      if (!fresh) {
        run.earned += std::max(held - at->second, 0);
        run.spent += std::max(at->second - held, 0);
      }
      at->second = held;
    }
  }
  lastCarriedCount_ = count;
  if (engine::Time::GameTime() >= nextSample_) TakeSample();
  const int32_t index = progression_ ? progression_->CurrentIslandIndex() : islandIndex_;
  // Catches up when the progression moved on by more than one island in a frame; the later ones
  // then get zero minutes, since islandStart_ has just been reset. Past the last playable island
  // the index still advances, which is what makes complete_ true below.
  for (; islandIndex_ < index; ++islandIndex_) {
    if (islandIndex_ > lastPlayable_) continue;
    IslandRun& run = islands_[islandIndex_];
    run.finished = true;
    run.minutes = (engine::Time::GameTime() - islandStart_) / 60.0;
    islandStart_ = lastProgress_ = engine::Time::GameTime();
  }
  complete_ = islandIndex_ > lastPlayable_;
}

void Autoplay::Act() {
  ++phaseFrames_;
  switch (phase_) {
    case Phase::Choose:
      return Choose();
    case Phase::Walk:
      return Walk();
    case Phase::Approach:
      return Approach();
    case Phase::There:
      return StayThere();
  }
}

void Autoplay::Choose() {
  if (pauseFrames_ > 0) {
    --pauseFrames_;
    return;
  }
  // These answers serve a single choice: they are keyed by object address and depend on the grid,
  // and both may be out of date by the next errand.
  reachable_.clear();
  errand_ = NextErrand();
  phaseFrames_ = replans_ = 0;
  errandStart_ = engine::Time::GameTime();
  if (!errand_) {
    // Nothing to do this moment: stand and look again soon.
    errand_ = Errand{
        .what = "idle", .done = [] { return false; }, .patience = kIdleFrames, .waiting = true};
    // The idle errand has no place, so it skips planning and walking. With a patience of 60,
    // StayThere ends it on the 61st frame.
    phase_ = Phase::There;
    return;
  }
  if (Plan()) phase_ = Phase::Walk;
}

// Returns false after Finish has already dropped the errand and set the phase to Choose, so a
// caller must not set another phase then. An errand whose place is gone gets an empty route but
// returns true; Walk passes it on to Approach, which ends it as gone.
bool Autoplay::Plan() {
  const uint64_t signature = NavGrid::Signature(*scene_);
  // After a stall the grid is rebuilt even with an unchanged signature, because it also depends on
  // the height of the feet, which the signature leaves out.
  if (grid_.Empty() || signature != gridSignature_ || replans_ > 0) {
    grid_.Build(*scene_, Here().y);
    gridSignature_ = signature;
  }
  engine::SceneObject* place = errand_->place.Get();
  route_ = place ? RouteTo(*place) : std::vector<glm::vec2>{};
  waypoint_ = 0;
  checkpoint_ = Here();
  checkpointFrame_ = phaseFrames_;
  if (route_.empty() && place) {
    Finish("unreachable");
    return false;
  }
  return true;
}

std::vector<glm::vec2> Autoplay::RouteTo(const engine::SceneObject& place) {
  const auto trigger = sight::TriggerOf(place);
  // The grid describes ground at one height, so a trigger whose bottom is more than 1.5 above or
  // below the character has no route.
  if (!trigger || std::abs(trigger->min.y - Here().y) > 1.5f) return {};
  const engine::Bounds box = *trigger;
  const glm::vec2 from = Flat(Here());
  // Well inside first (the box of a turned trigger is wider than the trigger), else its edge.
  const glm::vec2 centre = Flat(box.Center());
  const float inner = 0.8f * std::min(box.Extents().x, box.Extents().z);
  // A route of one point means already there, while an empty one means unreachable; callers rely
  // on the difference.
  if (glm::distance(from, centre) <= inner) return {from};
  auto route = grid_.Route(from, [&](glm::vec2 p) { return glm::distance(p, centre) <= inner; });
  if (!route.empty()) return route;
  if (DistanceToBox(from, box) <= kGoalReach) return {from};
  return grid_.Route(from, [&](glm::vec2 p) { return DistanceToBox(p, box) <= kGoalReach; });
}

// Remembers the answer per place, as several errand checks can ask about the same one and each
// unknown answer costs up to two searches over the grid.
bool Autoplay::Reachable(const engine::SceneObject& place) {
  const auto known = reachable_.find(&place);
  if (known != reachable_.end()) return known->second;
  if (grid_.Empty() || NavGrid::Signature(*scene_) != gridSignature_) {
    grid_.Build(*scene_, Here().y);
    gridSignature_ = NavGrid::Signature(*scene_);
  }
  return reachable_[&place] = !RouteTo(place).empty();
}

void Autoplay::Walk() {
  // The goal can be met while still on the way, so it is tested before any more steering.
  if (errand_->done()) return Finish("done");
  if (waypoint_ >= route_.size()) {
    phase_ = Phase::Approach;
    phaseFrames_ = 0;
    return;
  }
  const glm::vec2 target = route_[waypoint_];
  const glm::vec3 here = Here();
  if (glm::distance(Flat(here), target) <= kWaypointReach) {
    ++waypoint_;
    return;
  }
  std::uniform_real_distribution<float> nudge(-0.02f, 0.02f);
  // The wobble drifts by at most 0.02 a frame and stays within 0.15 either way, so the stick sways
  // gradually instead of jittering.
  wobble_ = std::clamp(wobble_ + nudge(random_), -kMostWobble, kMostWobble);
  thumb_->Steer(here, {target.x, here.y, target.y}, wobble_);
  if (phaseFrames_ - checkpointFrame_ < kHeadwayFrames) return;
  // Measured in a straight line from the last checkpoint, so pacing back and forth for 90 frames
  // counts as a stall just like standing still.
  const bool stalled = glm::distance(Flat(here), Flat(checkpoint_)) < kHeadway;
  checkpoint_ = here;
  checkpointFrame_ = phaseFrames_;
  if (!stalled) return;
  // Four stalls each bring a new plan and the fifth gives up. The count is reset in Choose, not in
  // Plan, so it covers the whole errand.
  if (++replans_ > kReplans) return Finish("stuck on the way");
  Plan();
}

void Autoplay::Approach() {
  if (errand_->done()) return Finish("done");
  engine::SceneObject* place = errand_->place.Get();
  const auto trigger = place ? sight::TriggerOf(*place) : std::nullopt;
  if (!trigger) return Finish("gone");
  const glm::vec3 here = Here();
  const glm::vec3 centre = trigger->Center();
  // Into the middle of the volume (its box may be wider than a turned trigger), or as far as
  // something solid lets the character go.
  const bool close = glm::distance(Flat(here), Flat(centre)) <= kCentreReach;
  // The first ten frames are ignored because the character may be starting from rest, where a tiny
  // step does not mean something is in the way.
  const bool againstIt = phaseFrames_ > 10 && lastStep_ < 0.005f;
  if (close || againstIt || phaseFrames_ > kApproachFrames) {
    thumb_->Release();
    phase_ = Phase::There;
    phaseFrames_ = 0;
    return;
  }
  thumb_->Steer(here, centre);
}

void Autoplay::StayThere() {
  if (errand_->done()) return Finish("done");
  if (errand_->there) errand_->there();
  // Patience counts frames since arrival, as phaseFrames_ was reset on entering this phase.
  if (phaseFrames_ > errand_->patience) Finish("out of patience");
}

void Autoplay::Finish(const char* how) {
  thumb_->Release();
  // The state is read and the errand accounted for before the reset below, which destroys its
  // callbacks.
  if (errand_ && errand_->place) Remember(*errand_->place, errand_->state ? errand_->state() : "");
  if (errand_) Account(how);
  errand_.reset();
  phase_ = Phase::Choose;
  phaseFrames_ = 0;
  pauseFrames_ = std::uniform_int_distribution<int32_t>(0, kMostPauseFrames)(random_);
}

int32_t Autoplay::Carried(ResourceType kind) const {
  return inventory_ ? inventory_->GetResourceCount(kind) : 0;
}

bool Autoplay::CarryingFull() const {
  // Without an inventory nothing can be picked up, so that reads as full.
  return !inventory_ || inventory_->IsFull();
}

// Negative when the ledger holds more than is owed. Builders wanting 30 and 20, a pick at 10 and a
// ledger of 45 give 15. Builders no route reaches are left out, and the pick's price joins in
// after a rock has refused the present pick.
int32_t Autoplay::Shortfall(ResourceType kind) {
  int32_t owed = 0;
  for (Builder* builder : sight::Builders(*scene_))
    if (Reachable(builder->GetSceneObject()))
      owed += sight::OwedOf(builder->InvestEntityData.Get(), kind);
  if (pickTooWeak_ && pickPrice_ && pickPrice_->first == kind) owed += pickPrice_->second;
  return owed - sight::Ledger(kind);
}

// Looser than Shortfall: plots count too, and neither reachability nor what the ledger already
// holds matters.
bool Autoplay::Wanted(ResourceType kind) {
  for (UnlockArea* plot : sight::Plots(*scene_))
    if (sight::OwedOf(plot->UnlockEntityData.Get(), kind) > 0) return true;
  for (Builder* builder : sight::Builders(*scene_))
    if (sight::OwedOf(builder->InvestEntityData.Get(), kind) > 0) return true;
  return false;
}

// Sorts by straight-line distance and returns the first reachable candidate, so routes to farther
// ones need not be searched; a long detour does not change the order. Ties keep the caller's
// order. Each candidate must have a live place, since it is dereferenced unchecked.
std::optional<Autoplay::Errand> Autoplay::Nearest(std::vector<Errand> candidates) {
  const glm::vec2 here = Flat(Here());
  std::stable_sort(candidates.begin(), candidates.end(), [&](const Errand& a, const Errand& b) {
    return glm::distance(Flat(PlaceCentre(*a.place)), here) <
           glm::distance(Flat(PlaceCentre(*b.place)), here);
  });
  for (Errand& candidate : candidates)
    if (Reachable(*candidate.place)) return std::move(candidate);
  return std::nullopt;
}

std::optional<Autoplay::Errand> Autoplay::NextErrand() {
  // The order is the priority: the first of these to offer an errand wins, so waiting is
  // considered when there is nothing to carry, pay or gather.
  for (auto next :
       {&Autoplay::Carrying, &Autoplay::Paying, &Autoplay::Gathering, &Autoplay::Waiting})
    if (auto errand = (this->*next)()) return errand;
  return std::nullopt;
}
