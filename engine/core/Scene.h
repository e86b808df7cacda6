#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Owns every scene object, runs the component lifecycle and the routines, and destroys what
// was marked for destruction at the end of each frame.
class Scene {
 public:
  Scene() = default;
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // Deferred to the end of the frame; the object's children go with it.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);

  // While held, added components get no hooks; on the last release every component added in
  // the meantime runs OnCreate/OnEnable in the order it was added. Templates instantiate under a
  // hold so fields and references are set before any hook sees them.
  void HoldLifecycle() { ++holdDepth_; }
  void ReleaseLifecycle();

  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }
  // The first object with this name, active or not.
  SceneObject* Find(std::string_view name) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  // Frame stages, in the order the engine calls them.
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunRoutines();
  void RunLateUpdates();
  void FlushDestroyed();
  void SendApplicationPause(bool paused);

 private:
  friend class Component;
  friend class SceneObject;

  struct RoutineEntry {
    Component* owner;
    RoutineId id;
    Routine::Handle handle;
    bool stopped = false;
  };

  void OnComponentAdded(Component& component);
  void OnActiveChanged(SceneObject& root);
  void Refresh(Component& component);
  void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) const;
  void TearDown(SceneObject& object);
  void TearDown(Component& component);
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component& owner);
  void SweepRoutines();
  static bool RoutineReady(const RoutineWait& wait);

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> held_;
  std::vector<SceneObject*> destroyObjects_;
  std::vector<Component*> destroyComponents_;
  std::vector<RoutineEntry> routines_;
  RoutineId nextRoutineId_ = 1;
  int holdDepth_ = 0;
};

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (Component* c : components_)
    if (auto* t = dynamic_cast<T*>(c))
      if (includeInactive || c->GetSceneObject().ActiveInHierarchy()) found.push_back(t);
  return found;
}

}  // namespace engine
