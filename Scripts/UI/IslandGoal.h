#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Scripts/Interfaces/ResourceType.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class InvestRecord;

// What the player is to do next on the current island, read from the chain as it stands: the
// condition's kinds still waited for lead to the island's triggers that report them, each
// trigger to its cell, and the cell to the first of its investments still owed (a building's
// stages in order). An island to come gets its goal from its own triggers and prices.
class IslandGoal {
 public:
  struct Goal {
    // "Build the workshop (1/3): 30 wood to go"
    std::string Text;
    // The pad or pay-in area to walk to; null when the goal has no place (the chain's end).
    engine::SceneObject* Target = nullptr;
    // The island's built stages over all its stages to build, 0 to 1.
    float Progress = 0.0f;
  };

  // Null when there is no chain or no current island.
  static std::optional<Goal> Current(engine::Scene& scene);

  // How a cell is called on the screen: its object's name in words, without the island's own
  // name or a trailing "Plot" or "Site" ("GroveHouse" on "GroveIsland" is "House").
  static std::string NameOf(const engine::SceneObject& cell);
  // The name of what an investment opens, with its stage when its cell has several: "House",
  // "Workshop 1/3".
  static std::string TitleOf(const InvestRecord& invest);
  // A kind as a player reads it in a sentence: "wood", "coins".
  static std::string KindWord(ResourceType kind);
  // What is still owed, in words: "22 wood", "24 wood and 16 metal"; empty when nothing is.
  static std::string OwedText(const InvestRecord& invest);
};
