// What the bot keeps of its run: each island's figures, the samples along the way, the errands
// it ran and how they ended, and the last state of every place it went to, for the report and
// for saying where it got stuck.
#include <sstream>

#include "Scripts/Components/Storage/PlayerInventory.h"
#include "Scripts/Components/Unlock/EntityData.h"
#include "app/bot/Autoplay.h"
#include "app/bot/Sight.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/ProcessMemory.h"

namespace {

// "Workshop/Stage2/Pad": enough of the path to tell same-named parts apart.
std::string PathOf(const engine::SceneObject& object) {
  // Starts with the object's own name and puts up to two ancestors in front, so an object near the
  // root gets a shorter path. Objects whose last three names agree share one path, and so one
  // entry in seen_.
  std::string path = object.Name();
  const engine::Transform* up = object.GetTransform().Parent();
  for (int depth = 0; up && depth < 2; ++depth, up = up->Parent())
    path = std::string(up->GetSceneObject().Name()).append("/").append(path);
  return path;
}

}  // namespace

// Keeps the errand in the history and its time in the island's idle or stuck account.
void Autoplay::Account(const char* how) {
  // Compares the text, not the pointer. Callers must pass exactly "done" for success, as any other
  // wording is accounted as a failure.
  const bool done = std::string_view(how) == "done";
  const double seconds = engine::Time::GameTime() - errandStart_;
  // Keeps the index inside islands_, whose last entry is lastPlayable_. The errand's whole time
  // goes to the island that is current when it ends.
  if (islandIndex_ >= 0 && islandIndex_ <= lastPlayable_) {
    IslandRun& run = islands_[islandIndex_];
    // A waiting errand counts as idle however it ends; a working errand that ends done adds to
    // neither account.
    if (errand_->waiting)
      run.idleSeconds += seconds;
    else if (!done)
      run.stuckSeconds += seconds;
  }
  // The filler errand from Choose ends about once a second at 60 frames a second, and would soon
  // push the real errands out of the short history.
  if (errand_->what == "idle") return;
  // A finished errand restarts the kStuckSeconds countdown, whereas a failed one lets it run on.
  if (done) NoteProgress();
  constexpr size_t kHistory = 8;
  history_.push_back(std::string(errand_->what).append(": ").append(how));
  // The newest entry is at the back, so the ninth one pushes out the first.
  if (history_.size() > kHistory) history_.erase(history_.begin());
}

void Autoplay::TakeSample() {
  Sample sample{.seconds = PlayedSeconds(),
                .island = islandIndex_,
                .carried = inventory_ ? inventory_->ResourceCount() : 0,
                .ledger = {},
                .residentKb = engine::ResidentKilobytes()};
  for (const EntityData* data : scene_->FindObjectsOfType<EntityData>(true))
    if (data->CurrentData->State == UnlockState::Open) ++sample.built;
  for (const engine::EnumEntry& entry : EnumEntries(ResourceType::NONE)) {
    const auto kind = static_cast<ResourceType>(entry.value);
    // A kind with nothing in the ledger still gets an entry, so a zero can be told from a kind
    // that is left out.
    if (kind != ResourceType::NONE && !sight::IsTrash(kind))
      sample.ledger[kind] = sight::Ledger(kind);
  }
  samples_.push_back(std::move(sample));
  // Counted from now rather than from the time that was due: a sample taken late moves the later
  // ones back instead of causing a burst to catch up.
  nextSample_ = engine::Time::GameTime() + kSampleSeconds;
}

void Autoplay::Conclude() {
  // Before Begin has succeeded there is no run to sample, and scene_ may still be null.
  if (started_) TakeSample();
}

double Autoplay::PlayedSeconds() const {
  // runStart_ is 0 until Begin sets it, so without the test the loading time would be reported as
  // play.
  return started_ ? engine::Time::GameTime() - runStart_ : 0.0;
}

void Autoplay::NoteProgress() {
  lastProgress_ = engine::Time::GameTime();
}

void Autoplay::Remember(const engine::SceneObject& place, std::string state) {
  // A later visit overwrites the earlier state, which leaves one line per path in the report.
  seen_[PathOf(place)] = std::move(state);
}

std::string Autoplay::Summary() const {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(1);
  for (size_t i = 0; i < islands_.size(); ++i) {
    const IslandRun& run = islands_[i];
    out << "island " << i + 1 << " (" << run.name << "): ";
    if (run.finishedBefore)
      out << "finished before this run";
    else
      out << (run.finished ? "finished" : "not finished") << " after " << run.minutes
          << " game minutes, " << run.walked << " m walked, " << run.carried << " items carried, "
          << run.earned << " resources earned, " << run.spent << " spent, " << run.idleSeconds
          << " s idle, " << run.stuckSeconds << " s stuck";
    out << "\n";
  }
  return out.str();
}

std::string Autoplay::WhereStuck() const {
  // Until Begin succeeds the members read below are not filled in. gaveUp_ tells a start that ran
  // out of time from a run ended from outside.
  if (!started_)
    return gaveUp_ ? "the level's main screen never showed\n"
                   : "stopped before the level's main screen showed\n";
  std::ostringstream out;
  if (!character_) return "the character is gone\n";
  const glm::vec3 here = Here();
  out << "stuck at (" << here.x << ", " << here.z << ") on island " << islandIndex_ + 1;
  if (errand_) {
    out << ", trying to " << errand_->what;
    if (engine::SceneObject* place = errand_->place.Get()) {
      const glm::vec3 at = place->GetTransform().Position();
      out << " at (" << at.x << ", " << at.z << ")";
      if (errand_->state) out << ": " << errand_->state();
    }
    // Indexed by the value of Phase, so the order must match Choose, Walk, Approach, There.
    static constexpr const char* kPhases[] = {"choosing", "walking", "approaching", "there"};
    out << " (" << kPhases[static_cast<int>(phase_)] << ", waypoint " << waypoint_ << " of "
        << route_.size() << ")";
    // Once the last waypoint is reached waypoint_ equals the route's size and there is no next
    // one. A waypoint is flat: its y is the world's z.
    if (waypoint_ < route_.size())
      out << " next (" << route_[waypoint_].x << ", " << route_[waypoint_].y << ")";
  }
  out << "\nledger:";
  for (const engine::EnumEntry& entry : EnumEntries(ResourceType::NONE))
    if (const int32_t held = sight::Ledger(static_cast<ResourceType>(entry.value)))
      out << " " << held << " " << entry.name;
  out << "; carrying " << (inventory_ ? inventory_->ResourceCount() : 0) << "\n";
  out << "last errands:\n";
  for (const std::string& line : history_) out << "  " << line << "\n";
  out << "last seen:\n";
  // The map is sorted by path, so these lines are not in the order of the visits.
  for (const auto& [place, state] : seen_) out << "  " << place << ": " << state << "\n";
  return out.str();
}
