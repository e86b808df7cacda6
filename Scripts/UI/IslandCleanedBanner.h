#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class Island;

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// "Island cleaned!" across the game screen, with the eco points the island gave, for a few
// seconds after an island is finished in play. The islands are the level's, which is loaded
// after the screen: they are looked up once the level has loaded.
class IslandCleanedBanner : public engine::Component, public virtual ILoadingComplete {
 public:
  engine::Ref<engine::SceneObject> Content;
  engine::Ref<engine::Text> RewardText;
  engine::Ref<engine::Image> RewardImage;
  float ShowSeconds = 3.0f;

  void Fields(engine::FieldVisitor& v) override;

  void I_LoadingComplete(Payload*) override;
  // Shows the banner with the reward; also what an island's finish calls.
  void Show(int32_t ecoPoints);
  bool Showing() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void WatchIslands();

  std::vector<std::pair<engine::Ref<Island>, int>> _watched;
  float _timeLeft = 0.0f;
};
