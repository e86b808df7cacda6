#pragma once

#include "engine/core/Component.h"

// Starts every unlockable object of a level (those under its object, inactive ones included):
// each InitData in order, then each Subscribe in the same order, so rules attach only after
// every object has announced its initial state. It sits on the level's root.
class CellInitializer : public engine::Component {
 protected:
  void OnStart() override;
};
