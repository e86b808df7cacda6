#pragma once

#include <glm/vec3.hpp>

// The tutorial counters of the progress record. The game is always in its tutorial mode; the
// tutorial island is the one played while TutorialLevel is 0.
class TutorialManager {
 public:
  static bool IsTutorial() { return true; }

  static void Init();
  // False while there is no progress record yet.
  static bool IsTutorialForCurrentMiniGame();
  static void StartTutorialStage(glm::vec3 position);
  // Advances TutorialStage while the tutorial island is played; false otherwise.
  static bool NextTutorialStage();
};
