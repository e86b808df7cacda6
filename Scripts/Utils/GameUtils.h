#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "Scripts/Interfaces/ResourceType.h"
#include "Scripts/Manager/Data/SaveRecords.h"
#include "Scripts/Manager/Data/SavedRecordList.h"

namespace engine {
class Collider;
class Sprite;
class Template;
class Transform;
}  // namespace engine
class PlayerMediator;
class ResourceAgent;
class ResourcePopUp;

// Game-level helpers over the save records and payment flights.
class GameUtils {
 public:
  // Finds the saved record of a scene object by hash in one of the progress record's lists;
  // data is null when there is none. A component binds to its record with SavedState::Bind.
  template <class Record>
  static bool InitEntityData(const SavedRecordList<Record>& dictionary, const std::string& hash,
                             std::shared_ptr<Record>& data) {
    data = dictionary.Find(hash);
    return data != nullptr;
  }

  // The first entry of the kind, with its count set; null when data has none of that kind.
  static std::shared_ptr<PlayerResourceType> UpdateInvestResource(
      InvestResourceEntityDataBase& data, ResourceType kind, int32_t count);
  // Whether an entry of the kind is listed, whatever its count.
  static bool HasResource(const InvestResourceEntityDataBase& data, ResourceType kind);
  // The first entry of the kind less count (it may go below 0); null when there is none.
  static std::shared_ptr<PlayerResourceType> SubtractResource(InvestResourceEntityDataBase& data,
                                                              ResourceType kind, int32_t count);
  // Null past the end of the list.
  static std::shared_ptr<PlayerResourceType> GetRemainingItem(
      const InvestResourceEntityDataBase& data, size_t index);
  // The model template of a kind's items and flights; null when the resource view data has no
  // entry for the kind or the entry names no model.
  static std::shared_ptr<const engine::Template> ResourceViewPrefab(ResourceType kind);
  // The icon of a kind's items; null when the resource view data has no entry or no icon for it.
  static std::shared_ptr<const engine::Sprite> ResourceSprite(ResourceType kind);
  // Starts one flying model of resourceType at fromPosition, unrotated, flying to `to`'s object
  // for flyTime seconds (parabolaHeight and fromTo as ResourceAgent::Init takes them);
  // onReachTarget, when given, runs once on arrival. Gives the flight's agent for this frame.
  // Null, after one error line naming the kind, when the kind has no model template or its
  // model could not be made: callers must cope with no flight, and so with no arrival.
  // Defined beside the resource agent (Scripts/Components/Resource/ResourceViewFlight.cpp),
  // which lives above this layer.
  static ResourceAgent* CreateResourceView(glm::vec3 fromPosition, engine::Transform& to,
                                           ResourceType resourceType, bool fromTo,
                                           std::function<void()> onReachTarget,
                                           float parabolaHeight, float flyTime);
  // A "+count" pop-up of the kind at the world position, which rises, fades and goes by itself.
  // Defined beside the pop-up (Scripts/UI/Bubbles/ResourcePopUp.cpp), above this layer; null
  // when its template cannot be made.
  static ResourcePopUp* CreateResourcePopUp(glm::vec3 position, ResourceType resourceType,
                                            int32_t count = 1);
  // The player's mediator on the collider's object or one of its parents, which is how every
  // trigger recognises the player; null (false) for anything else. Defined beside
  // PlayerMediator.
  static bool TryGetPlayerMediator(const engine::Collider& other, PlayerMediator*& mediator);
  // The number of flights to show for a payment of spendResource units.
  static int32_t GetEmiisionCount(int32_t spendResource);
};
