#pragma once

// The game's pause flag, set by the game flow as GameManager::GamePause. It is kept here, below
// the managers, because the countdowns that stand still during a pause read it every frame.
struct GamePauseFlag {
  static inline bool Value = false;
};
