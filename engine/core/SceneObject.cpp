/*
 * Answers hierarchy questions by walking the transforms, and reports added components and changed
 * active flags to the owning scene, which decides what hooks run.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Parent() const {
  const Transform* parent = transform_.Parent();
  return parent ? &parent->GetSceneObject() : nullptr;
}

// Searches a child's whole subtree before its next sibling; the starting object itself is not
// tested.
SceneObject* SceneObject::FindInChildren(std::string_view name) const {
  for (const Transform* child : transform_.Children()) {
    SceneObject& object = child->GetSceneObject();
    if (object.Name() == name) return &object;
    if (SceneObject* found = object.FindInChildren(name)) return found;
  }
  return nullptr;
}

// Walked anew on each call up to the root, so one inactive ancestor is enough to give false.
bool SceneObject::ActiveInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->Parent())
    if (!t->GetSceneObject().activeSelf_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  scene_.OnActiveChanged(*this);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *component;
  added.owner_ = this;
  components_.push_back(std::move(component));
  StructureChanged();
  // Comes last because the scene may run OnCreate and OnEnable inside this call, when the owner
  // must be set and the component stored.
  scene_.OnComponentAdded(added);
  return added;
}

}  // namespace engine
