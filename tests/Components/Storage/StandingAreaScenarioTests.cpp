#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Components/Storage/ItemResource.h"
#include "Scripts/Components/Storage/PlayerInventory.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "flow/FlowScene.h"

namespace {

// The shore of a new game: wherever the character stands inside what is drawn as the place to
// stand (the white outline round the recycler's crate, the footprint of a bin's trigger, the
// plot's green pad), what it carries starts to move. The delays between items run on the wall
// clock, which a headless run outpaces: here it follows the game's own time.
class StandingAreaScenarioTest : public FlowScene {
 protected:
  StandingAreaScenarioTest() {
    engine::Time::SetWallClock([] { return engine::Time::UnscaledGameTime(); });
  }
  ~StandingAreaScenarioTest() override { engine::Time::SetWallClock(nullptr); }

  struct Place {
    const char* object;
    ResourceType kind;
    float half;  // half the drawn width, less a hand's breadth
    std::vector<glm::vec3> sides;
  };
};

TEST_F(StandingAreaScenarioTest, StandingAnywhereInsideTheDrawnOutlineOrPadStartsTheTransfer) {
  engine::SceneObject& player = LoadIsland("Archipelago");
  auto& carried = *player.GetComponentInChildren<PlayerInventory>();
  const glm::vec3 e(1, 0, 0), n(0, 0, 1), w(-1, 0, 0), s(0, 0, -1);
  // The outline's outer edge is 1.3 m out, the green pad's 0.9 m; the machine stands east of
  // its crate.
  const Place places[] = {{"Input", ResourceType::TRASH_PLASTIC, 1.2f, {n, w, s, w + s, w + n}},
                          {"CanBin4", ResourceType::TRASH_METAL, 1.2f, {e, n, w, s, e + n, w + s}},
                          {"HutPlot", ResourceType::PLASTIC, 0.8f, {e, n, w, s, e + n, w + s}}};
  for (const Place& place : places) {
    const engine::Transform& at = Find(place.object)->GetTransform();
    for (const glm::vec3& side : place.sides) {
      SCOPED_TRACE(std::string(place.object) + " at (" + std::to_string(side.x) + ", " +
                   std::to_string(side.z) + ")");
      // Put straight on the spot: whatever stands next to it (a neighbouring bin, a lid, the
      // island's edge) must not decide whether the spot itself works.
      player.GetTransform().SetPosition(at.TransformPoint(side * place.half));
      Step(1);
      while (carried.GetResourceCount(place.kind) < 2)
        carried.AddResource({std::make_shared<ItemResource>(place.kind)});
      const int32_t before = carried.GetResourceCount(place.kind);
      StepUntil([&] { return carried.GetResourceCount(place.kind) < before; }, 60);
    }
  }
}

}  // namespace
