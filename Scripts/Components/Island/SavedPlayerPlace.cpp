/*
 * Keeps the character's saved position on an island that is still in the level. Both public
 * functions pick the island in play from the chain's current index and use its start position; one
 * only writes it to the progress record, the other first tests the saved place and also moves the
 * character. The chain calls the repair from its loading-complete handler, when the finished
 * islands have already been replayed and the index is current.
 */
#include "Scripts/Components/Island/SavedPlayerPlace.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "Scripts/Components/Island/Island.h"
#include "Scripts/Components/Island/IslandProgression.h"
#include "Scripts/Components/Player/JoystickMove.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "Scripts/System/LogSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

namespace {

// How far from an island's centre, across, and below its ground a saved place may lie.
constexpr float kIslandReach = 22.0f;
constexpr float kBelowGround = 10.0f;

bool OnSomeIsland(glm::vec3 saved, const std::vector<Island*>& islands) {
  return engine::IsFinite(saved) &&
         std::any_of(islands.begin(), islands.end(), [saved](Island* island) {
           const glm::vec3 centre = island->GetTransform().Position();
           return glm::length(glm::vec2(saved.x - centre.x, saved.z - centre.z)) <= kIslandReach &&
                  saved.y >= centre.y - kBelowGround;
         });
}

// Once the last island is finished the index equals the list's size, so the fallback is returned,
// as it is for a condition without an island.
Island* IslandInPlay(const IslandProgression& chain, Island* fallback) {
  const auto& conditions = chain.Conditions();
  const auto index = static_cast<size_t>(chain.CurrentIslandIndex());
  if (index < conditions.size() && conditions[index].Island()) return conditions[index].Island();
  return fallback;
}

}  // namespace

bool SaveIslandStartAsPlayerPlace(IslandProgression& chain) {
  PlayerPrefsDataObject* record = DataManager::PlayerData();
  const auto islands = chain.GetSceneObject().GetScene().FindObjectsOfType<Island>();
  if (!record || islands.empty()) return false;
  record->PlayerPosition = IslandInPlay(chain, islands.front())->StartPosition();
  return true;
}

void RepairSavedPlayerPlace(IslandProgression& chain) {
  PlayerPrefsDataObject* record = DataManager::PlayerData();
  engine::Scene& scene = chain.GetSceneObject().GetScene();
  JoystickMove* player = scene.FindObjectOfType<JoystickMove>();
  const auto islands = scene.FindObjectsOfType<Island>();
  // A zero place is a new game's: the character stands where the level put it.
  if (!record || !player || islands.empty() || glm::length(record->PlayerPosition) == 0.0f) return;
  // Copied before the record is overwritten, because the log line below reports the old place.
  const glm::vec3 saved = record->PlayerPosition;
  if (OnSomeIsland(saved, islands)) return;
  Island* start = IslandInPlay(chain, islands.front());
  record->PlayerPosition = start->StartPosition();
  player->GetTransform().SetPosition(record->PlayerPosition);
  LogSystem::Log("Saved PlayerPosition (" + std::to_string(saved.x) + ", " +
                     std::to_string(saved.y) + ", " + std::to_string(saved.z) +
                     ") is off every island; the character starts on " +
                     start->GetSceneObject().Name(),
                 LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
}
