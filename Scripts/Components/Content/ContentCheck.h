#pragma once

#include <optional>
#include <string>

#include "engine/assets/TemplateError.h"

namespace engine {
class ComponentRegistry;
class SceneObject;
}  // namespace engine

// Rules over a whole tree of content (a level with its islands, a screen) that no single field
// can see. Each returns the first problem, located by the object's path from the root and the
// field, or nothing. Registered as tree checks, they make a template that breaks them fail its
// instantiation like any field error, so such content never starts.
class ContentCheck {
 public:
  using Problem = std::optional<engine::TemplateError>;

  // Two objects saved in one list (two EntityData, two storages) under one hash would share one
  // record: both are named.
  static Problem RepeatedHash(const engine::SceneObject& root);
  // Unlockable objects whose PredicatCell links lead round to themselves: each change would be
  // announced round the loop without end.
  static Problem RuleCycle(const engine::SceneObject& root);
  // A cost entry of 0 or below (never paid off, or paying the player), or a pay-in storage
  // holding more than its object's price (never full, so the object never opens).
  static Problem BadPrice(const engine::SceneObject& root);

  // The three above, in that order.
  static Problem LoadProblem(const engine::SceneObject& root);
  // Adds LoadProblem to the registry's tree checks.
  static void Register(engine::ComponentRegistry& registry);

  // "Root/Child/Object", as template error lines write it.
  static std::string PathOf(const engine::SceneObject& object, const engine::SceneObject& root);
};
