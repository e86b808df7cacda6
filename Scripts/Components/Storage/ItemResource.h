#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class ItemResourceView;

// One physical resource item: a kind and the model that shows it in the scene. Storages own
// items (shared, since an item moves from one storage to another as the same object); the model
// stays in the scene until somebody destroys it.
class ItemResource {
 public:
  // Set at construction only.
  const ResourceType Type;

  // A new model of the kind at the world origin, unrotated (under parent in the second form).
  explicit ItemResource(ResourceType type);
  ItemResource(ResourceType type, engine::Transform& parent);
  // Wraps a model that already exists.
  ItemResource(ResourceType type, engine::SceneObject& view);

  // Null once the model is gone.
  ItemResourceView* View() const;
  bool ViewFlying() const;
  engine::Transform* Transform() const;

  // These act on the model, which the item refers to rather than holds.
  void SetActive(bool active) const;
  // Keeps the model's world position.
  void SetViewParent(engine::Transform& parent) const;
  void SetViewPosition(glm::vec3 position) const;
  // Slides the model from where it stands to its parent's origin.
  void StartFly() const;
  void Destroy() const;

  // A model of the kind at the world origin, unrotated, under parent (the scene root when
  // null): an instance of its template or, when there is none or it does not load, an empty
  // stand-in, so the item still counts, moves and saves. The caller reports a missing template.
  static engine::SceneObject& CreateModel(ResourceType type, engine::Transform* parent);
  // "Error: <owner> has no model for the resource kind <kind>: ...", the one line a missing
  // template gives.
  static void ReportMissingModel(std::string_view owner, ResourceType type);
  // The kind's name for log lines, its number when it has none.
  static std::string KindName(ResourceType type);

 private:
  // Uses the slide component the model already has, or adds one.
  void AttachView();

  engine::Ref<engine::SceneObject> _view;
  engine::Ref<ItemResourceView> _flyView;
};
