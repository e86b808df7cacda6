#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Scripts/Interfaces/ResourceType.h"
#include "app/bot/NavGrid.h"
#include "app/bot/Thumb.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class Scene;
class SceneObject;
}  // namespace engine
class IslandProgression;
class PlayerInventory;

// A player for the island chain: each frame it looks at the island as a person would (where
// piles, crates, plots, builders' pads, trees, rocks and the pick station are, what they hold
// and what they still want, the ledger's counters, which panels are up) and acts only through
// the on-screen stick and taps on interface elements. It runs the errand at the top of its
// list until that errand is done, walking round what is solid on a grid of its own.
// Add it to any object of the running scene; it starts once the level's main screen shows.
class Autoplay : public engine::Component {
 public:
  struct IslandRun {
    std::string name;
    bool finished = false;
    // Finished in an earlier session (the saved game started past it).
    bool finishedBefore = false;
    double minutes = 0.0;
    float walked = 0.0f;
    int32_t carried = 0;
    // Resources gained (wood, metal, coins, eco points, plastic taken from a machine) and paid
    // (into plots, builders and upgrades), in the ledger or on the back.
    int32_t earned = 0;
    int32_t spent = 0;
    // Game seconds spent waiting (for a machine, for room, for something to grow back) and on
    // errands that ended stuck, unreachable or out of patience.
    double idleSeconds = 0.0;
    double stuckSeconds = 0.0;
  };
  // How the run looked at one moment, for the balance chart and the soak's memory curve.
  struct Sample {
    double seconds = 0.0;
    int32_t island = 0;
    int32_t built = 0;
    int32_t carried = 0;
    std::map<ResourceType, int32_t> ledger;
    int64_t residentKb = 0;
  };

  // Play stops, stuck, after this long without anything changing on the island.
  static constexpr double kStuckSeconds = 90.0;

  static constexpr double kSampleSeconds = 5.0;

  // Seeds the bot's human touches: the pause between errands and the wobble of the stick.
  void SetSeed(uint32_t seed) { random_.seed(seed); }
  bool ChainComplete() const { return complete_; }
  bool GaveUp() const { return gaveUp_; }
  const std::vector<IslandRun>& Islands() const { return islands_; }
  // Every kSampleSeconds of play, and the moment the run ended once Conclude is called.
  const std::vector<Sample>& Samples() const { return samples_; }
  // The island the level started on in this run (-1 before the level has loaded), and game
  // seconds played since.
  int32_t StartIsland() const { return startIsland_; }
  double PlayedSeconds() const;
  // Takes the last sample; call once when the run ends.
  void Conclude();
  // One line per island: game minutes, metres walked, items carried.
  std::string Summary() const;
  // Where it is, what it was doing and the last seen state of everything it went for.
  std::string WhereStuck() const;

 protected:
  void OnUpdate() override;

 private:
  struct Errand {
    std::string what = {};
    engine::Ref<engine::SceneObject> place = {};
    std::function<bool()> done = {};
    // Each frame once there: taps on the panels, say.
    std::function<void()> there = {};
    // How the place looks now, for the report when play gets stuck.
    std::function<std::string()> state = {};
    int32_t patience = 600;
    // Standing for something to happen rather than doing anything.
    bool waiting = false;
  };
  enum class Phase { Choose, Walk, Approach, There };

  bool Begin();
  void WatchIslands();
  void Act();
  void Choose();
  void Walk();
  void Approach();
  void StayThere();
  void Finish(const char* how);
  bool Plan();

  std::optional<Errand> NextErrand();
  std::optional<Errand> Carrying();
  std::optional<Errand> Paying();
  std::optional<Errand> Gathering();
  std::optional<Errand> Waiting();
  std::optional<Errand> PickStation();
  std::optional<Errand> TakeCoins(bool onlyFull);
  // Of the candidates, the nearest one a route reaches.
  std::optional<Errand> Nearest(std::vector<Errand> candidates);
  bool Reachable(const engine::SceneObject& place);
  std::vector<glm::vec2> RouteTo(const engine::SceneObject& place);

  int32_t Carried(ResourceType kind) const;
  bool CarryingFull() const;
  // What the visible builders and the pick still want of a kind beyond what the ledger holds.
  int32_t Shortfall(ResourceType kind);
  bool Wanted(ResourceType kind);
  void Remember(const engine::SceneObject& place, std::string state);
  void NoteProgress();
  void Account(const char* how);
  void TakeSample();
  glm::vec3 Here() const;

  engine::Scene* scene_ = nullptr;
  engine::Ref<IslandProgression> progression_;
  engine::Ref<engine::SceneObject> character_;
  PlayerInventory* inventory_ = nullptr;
  std::unique_ptr<Thumb> thumb_;
  NavGrid grid_;
  uint64_t gridSignature_ = 0;
  // Whether a route reaches each place, for the grid of that signature.
  std::map<const engine::SceneObject*, bool> reachable_;
  std::mt19937 random_{1};
  int32_t pauseFrames_ = 0;
  float wobble_ = 0.0f;

  Phase phase_ = Phase::Choose;
  std::optional<Errand> errand_;
  std::vector<glm::vec2> route_;
  size_t waypoint_ = 0;
  int32_t phaseFrames_ = 0;
  double errandStart_ = 0.0;
  int32_t replans_ = 0;
  glm::vec3 checkpoint_{0.0f};
  int32_t checkpointFrame_ = 0;

  // What it learnt: a rock shrugged the pick off, and the price of the next pick.
  bool pickTooWeak_ = false;
  ResourceType refusedKind_ = ResourceType::NONE;
  std::optional<std::pair<ResourceType, int32_t>> pickPrice_;

  std::vector<IslandRun> islands_;
  int32_t islandIndex_ = -1;
  int32_t lastPlayable_ = -1;
  int32_t startIsland_ = -1;
  double islandStart_ = 0.0;
  double runStart_ = 0.0;
  double nextSample_ = 0.0;
  std::vector<Sample> samples_;
  glm::vec3 lastPosition_{0.0f};
  float lastStep_ = 0.0f;
  std::map<ResourceType, int32_t> lastLedger_;
  int32_t lastCarriedCount_ = 0;
  double lastProgress_ = 0.0;
  std::string progressSignature_;
  std::map<std::string, std::string> seen_;
  // The last errands and how each ended, oldest first.
  std::vector<std::string> history_;
  bool complete_ = false;
  bool gaveUp_ = false;
  bool started_ = false;
};
