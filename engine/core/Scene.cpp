/*
 * Drives components through their hooks, runs their routines and removes what was destroyed.
 * Adding a component or changing an active flag leads to Refresh, which compares the wanted state
 * with the hooks already sent and queues a newly enabled, unstarted component for RunStarts. The
 * update passes then call only components that are enabled and started. Destroy just marks and
 * queues; FlushDestroyed later runs the teardown hooks, clears the raw pointers out of the lists
 * and frees the objects, so pointers stay valid while a frame stage runs.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

// Only roots are destroyed, as their children go with them. Flushing here runs the teardown hooks
// while the scene's lists still exist.
Scene::~Scene() {
  for (const auto& object : objects_)
    if (!object->Parent()) Destroy(*object);
  FlushDestroyed();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& object = *objects_.back();
  if (parent) object.GetTransform().SetParent(&parent->GetTransform(), false);
  return object;
}

void Scene::Destroy(SceneObject& object) {
  if (object.destroyPending_) return;
  std::vector<SceneObject*> subtree;
  CollectSubtree(object, subtree);
  // The whole subtree is marked at once, so Find and Refresh skip it from now on, but only its
  // root is queued.
  for (SceneObject* o : subtree) {
    o->destroyPending_ = true;
    for (const auto& c : o->components_) {
      c->destroyPending_ = true;
      StopRoutines(*c);
    }
  }
  destroyObjects_.push_back(&object);
}

void Scene::Destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  StopRoutines(component);
  destroyComponents_.push_back(&component);
}

void Scene::ReleaseLifecycle() {
  if (--holdDepth_ > 0) return;
  std::vector<Component*> added;
  // Swapped out first because hooks run by Refresh may hold again and add components, which would
  // grow the list being walked.
  added.swap(held_);
  for (Component* c : added) Refresh(*c);
}

SceneObject* Scene::Find(std::string_view name) const {
  for (const auto& object : objects_)
    if (!object->destroyPending_ && object->Name() == name) return object.get();
  return nullptr;
}

void Scene::OnComponentAdded(Component& component) {
  components_.push_back(&component);
  if (holdDepth_ > 0) {
    held_.push_back(&component);
    return;
  }
  Refresh(component);
}

void Scene::OnActiveChanged(SceneObject& root) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(root, subtree);
  std::vector<Ref<Component>> affected;
  for (SceneObject* o : subtree)
    for (const auto& c : o->components_) affected.emplace_back(c.get());
  // Hooks may change the hierarchy; each component is looked at with the state it has now.
  for (const Ref<Component>& c : affected)
    if (c) Refresh(*c.Get());
}

// Brings one component's hooks in line with its state. Each flag is set before its hook is called,
// so a hook that leads back here does not trigger itself again.
void Scene::Refresh(Component& c) {
  if (holdDepth_ > 0 || c.destroyPending_) return;
  const bool running = c.owner_->ActiveInHierarchy();
  if (running && !c.created_) {
    c.created_ = true;
    c.OnCreate();
  }
  // Worked out afresh after OnCreate, which may have disabled, deactivated or destroyed the
  // component.
  const bool enable = running && c.enabled_ && !c.destroyPending_ && c.owner_->ActiveInHierarchy();
  if (enable && !c.enableNotified_) {
    c.enableNotified_ = true;
    c.OnEnable();
    if (!c.started_) pendingStart_.push_back(&c);
  } else if (!enable && c.enableNotified_) {
    c.enableNotified_ = false;
    c.OnDisable();
  }
  if (!c.owner_->ActiveInHierarchy()) StopRoutines(c);
}

void Scene::CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) const {
  out.push_back(&root);
  for (Transform* child : root.GetTransform().Children())
    CollectSubtree(child->GetSceneObject(), out);
}

void Scene::RunStarts() {
  // OnStart may enable further components; they land in the emptied queue and start within this
  // same call. One disabled while waiting is skipped, and its next enable queues it again.
  while (!pendingStart_.empty()) {
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    for (Component* c : batch) {
      if (c->started_ || !c->enableNotified_) continue;
      c->started_ = true;
      c->OnStart();
    }
  }
}

void Scene::RunFixedUpdates() {
  // The count is taken up front, so components added by a hook wait for the next pass; indexing
  // stays valid when the vector grows.
  for (size_t i = 0, n = components_.size(); i < n; ++i)
    if (Component* c = components_[i]; c->enableNotified_ && c->started_) c->OnFixedUpdate();
}

void Scene::RunUpdates() {
  for (size_t i = 0, n = components_.size(); i < n; ++i)
    if (Component* c = components_[i]; c->enableNotified_ && c->started_) c->OnUpdate();
}

void Scene::RunLateUpdates() {
  for (size_t i = 0, n = components_.size(); i < n; ++i)
    if (Component* c = components_[i]; c->enableNotified_ && c->started_) c->OnLateUpdate();
}

void Scene::SendApplicationPause(bool paused) {
  for (size_t i = 0, n = components_.size(); i < n; ++i)
    if (Component* c = components_[i]; c->enableNotified_) c->OnApplicationPause(paused);
}

void Scene::TearDown(Component& c) {
  if (c.enableNotified_) {
    c.enableNotified_ = false;
    c.OnDisable();
  }
  // A component that was never active got no OnCreate, so it gets no OnDestroy either.
  if (c.created_) c.OnDestroy();
  StopRoutines(c);
}

void Scene::TearDown(SceneObject& object) {
  for (const auto& c : object.components_) TearDown(*c);
}

void Scene::FlushDestroyed() {
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<SceneObject*> roots;
    roots.swap(destroyObjects_);
    std::vector<Component*> lone;
    lone.swap(destroyComponents_);

    // Collected now, not at Destroy: children added since then go with their parent.
    std::vector<SceneObject*> doomed;
    for (SceneObject* root : roots) CollectSubtree(*root, doomed);
    for (SceneObject* o : doomed) {
      o->destroyPending_ = true;
      for (const auto& c : o->components_) c->destroyPending_ = true;
    }
    // Components of a doomed object are left to that object's teardown below; otherwise their
    // OnDestroy would run twice.
    for (Component* c : lone)
      if (!c->owner_->destroyPending_) TearDown(*c);
    for (SceneObject* o : doomed) TearDown(*o);

    // The hooks are done. Routine frames and list entries that refer to doomed components must go
    // before the components themselves are freed.
    SweepRoutines();
    SceneObject::StructureChanged();
    std::erase_if(components_, [](Component* c) { return c->destroyPending_; });
    std::erase_if(pendingStart_, [](Component* c) { return c->destroyPending_; });
    std::erase_if(held_, [](Component* c) { return c->destroyPending_; });
    for (Component* c : lone) {
      if (c->owner_->destroyPending_) continue;
      c->MarkDead();
      std::erase_if(c->owner_->components_, [c](const auto& owned) { return owned.get() == c; });
    }
    for (SceneObject* o : doomed) {
      o->MarkDead();
      for (const auto& c : o->components_) c->MarkDead();
    }
    for (SceneObject* root : roots) root->GetTransform().SetParent(nullptr, false);
    // Only this round's: an object destroyed from an OnDestroy above is torn down in the next.
    std::erase_if(objects_, [](const auto& o) { return !o->IsAlive(); });
  }
}

RoutineId Scene::StartRoutine(Component& owner, Routine routine) {
  const RoutineId id = nextRoutineId_++;
  // With an inactive or doomed owner the routine is destroyed without running, and the returned id
  // matches no entry.
  if (owner.destroyPending_ || !owner.owner_->ActiveInHierarchy()) return id;
  routines_.push_back({&owner, id, routine.Release()});
  Routine::Handle handle = routines_.back().handle;
  handle.resume();
  return id;
}

void Scene::StopRoutine(RoutineId id) {
  for (RoutineEntry& r : routines_)
    if (r.id == id) r.stopped = true;
}

// Only marks the entries: a routine may stop itself while it runs, and its frame must not be
// destroyed before it has suspended. SweepRoutines frees it later.
void Scene::StopRoutines(const Component& owner) {
  for (RoutineEntry& r : routines_)
    if (r.owner == &owner) r.stopped = true;
}

bool Scene::RoutineReady(const RoutineWait& wait) {
  // A routine suspended on frame 10 waits out that frame, even for zero seconds, and is first
  // checked on frame 11.
  if (Time::FrameCount() <= wait.suspendedOnFrame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::GameTime:
      return Time::GameTime() >= wait.resumeAt;
    case RoutineWait::Kind::Predicate:
      return !wait.predicate || wait.predicate();
  }
  return true;
}

void Scene::RunRoutines() {
  for (size_t i = 0, n = routines_.size(); i < n; ++i) {
    // Copy what is needed: resuming may append routines and move the vector.
    const Routine::Handle handle = routines_[i].handle;
    if (routines_[i].stopped || handle.done() || !RoutineReady(handle.promise().wait)) continue;
    handle.resume();
  }
  SweepRoutines();
}

void Scene::SweepRoutines() {
  std::erase_if(routines_, [](RoutineEntry& r) {
    if (!r.stopped && !r.handle.done()) return false;
    r.handle.destroy();
    return true;
  });
}

}  // namespace engine
