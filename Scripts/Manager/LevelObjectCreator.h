#pragma once

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// Has the factory create the level's scene object and keeps it.
class LevelObjectCreator {
 public:
  bool HasCreatedLevel() const { return static_cast<bool>(_levelGameobject); }
  engine::SceneObject* LevelGameobject() const { return _levelGameobject.Get(); }

  // Replaces any level this creator made with the tutorial island or the first normal level.
  void ActivateLevel(bool isTutorial);

 private:
  engine::Ref<engine::SceneObject> _levelGameobject;
};
