/*
 * Hands the animation module's two component types to the caller's registry, one macro line for
 * each.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Path.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, Animator);
  SALTMERE_COMPONENT(registry, Path);
}

}  // namespace engine
