/*
 * Registers the four animation components with the registry it is given, so that each class is
 * known there; it only makes the registrations and keeps no state of its own.
 */
#include "Scripts/Components/Animation/AnimationComponents.h"

#include "Scripts/Components/Animation/BuffMoving.h"
#include "Scripts/Components/Animation/CustomBounds.h"
#include "Scripts/Components/Animation/GempCollideScript.h"
#include "Scripts/Components/Animation/MoveAnimation.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterAnimationComponents(engine::ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, BuffMoving);
  SALTMERE_COMPONENT(registry, CustomBounds);
  SALTMERE_COMPONENT(registry, GempCollideScript);
  SALTMERE_COMPONENT(registry, MoveAnimation);
}
