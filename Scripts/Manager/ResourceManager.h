#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Scripts/Interfaces/PlayerResourceType.h"
#include "Scripts/Interfaces/ResourceType.h"

// The static ledger of the player's resource counts, with a parallel set of transaction counts
// that game flow folds in or throws away at the end of a level. Every change is announced with
// UpdateResource. `transaction` false means the main counts, true the transaction counts.
class ResourceManager {
 public:
  using ResourceType = ::ResourceType;
  // Kinds in the order each was first entered: saves and transactions walk them so.
  using Counts = std::vector<std::pair<ResourceType, int32_t>>;

  // Rebuilds both maps from the progress record (a negative saved count is 0, with one line)
  // and grants the new-game resources to the kinds it lacks.
  static void Init();
  // One new record per kind of the main counts, in first-entry order; runs Init first when the
  // ledger was never initialised.
  static std::vector<std::shared_ptr<PlayerResourceType>> GetResourceForSave();

  // True only when the kind is present in the chosen map with at least count.
  static bool HasResourceByType(ResourceType type, int32_t count, bool transaction);
  static bool HasResourceByType(const PlayerResourceType& resource, bool transaction);
  static int32_t GetResourceCountByType(ResourceType type, bool transaction);
  // Every change leaves the count between 0 and the int32 maximum, where it saturates.
  static void AddResourceByType(ResourceType type, int32_t count, bool transaction);
  static void AddResourceByType(const PlayerResourceType& resource, bool transaction);
  // Whether the full count was there before. Without clamp a short spending changes nothing
  // (though an absent kind is entered with 0); with clamp it takes what is there.
  static bool SpendResourceByType(ResourceType type, int32_t count, bool clamp, bool transaction);
  static void SpendResourceByType(const PlayerResourceType& resource, bool clamp, bool transaction);
  static void CompleteTransaction();
  static void DiscardTransaction();
  // Count uniform in [randomCount.x, randomCount.y).
  static std::shared_ptr<PlayerResourceType> GetRandomCountResource(const PlayerResourceType& type,
                                                                    glm::ivec2 randomCount);

  // Forgets both maps, as before the first Init.
  static void ResetForTests();

 private:
  struct Ledger {
    std::optional<Counts> resources;
    std::optional<Counts> resourcesTransaction;
  };

  static Ledger& State();
  static Counts& Map(bool transaction);
  static void AddBaseResource(const std::vector<PlayerResourceType>& resourceList);
  static void Announce(ResourceType type, int32_t count, bool transaction, bool isAdd);
};
