#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

// A node of the scene: a name, an own active flag, a layer, a transform and its components.
// Owned by the Scene; create and destroy through it.
class SceneObject final : public Object {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene& GetScene() const { return scene_; }
  SceneObject* Parent() const;
  // The first descendant of that name, depth-first, active or not; null when there is none.
  SceneObject* FindInChildren(std::string_view name) const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool DestroyPending() const { return destroyPending_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Changes whenever a component is added or removed or an object changes parent anywhere, so
  // a component can keep what it found among its relatives until this moves on.
  static uint64_t StructureVersion() { return structureVersion_; }
  static void StructureChanged() { ++structureVersion_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its parents upwards.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  // This object first, then its descendants depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 private:
  friend class Scene;

  template <class T, class Visit>
  bool WalkChildren(bool includeInactive, Visit&& visit) const;

  static inline uint64_t structureVersion_ = 1;

  Scene& scene_;
  std::string name_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = &transform_; t; t = t->Parent()) {
    const SceneObject& o = t->GetSceneObject();
    if (!includeInactive && !o.ActiveInHierarchy()) continue;
    if (T* found = o.GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T, class Visit>
bool SceneObject::WalkChildren(bool includeInactive, Visit&& visit) const {
  if (!includeInactive && !ActiveInHierarchy()) return true;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()))
      if (!visit(t)) return false;
  for (const Transform* child : transform_.Children())
    if (!child->GetSceneObject().WalkChildren<T>(includeInactive, visit)) return false;
  return true;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  WalkChildren<T>(includeInactive, [&](T* t) {
    found = t;
    return false;
  });
  return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  WalkChildren<T>(includeInactive, [&](T* t) {
    found.push_back(t);
    return true;
  });
  return found;
}

}  // namespace engine
