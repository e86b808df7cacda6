#pragma once

// The game flow. For now it holds only the game's pause flag, which the timers read.
class GameManager {
 public:
  // Set while the game is paused; timers that wait out the pause read it every frame.
  static inline bool GamePause = false;

  static void ResetForTests();
};
