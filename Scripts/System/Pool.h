#pragma once

#include <deque>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "Scripts/System/LogSystem.h"
#include "engine/assets/Templates.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// A key and the template pooled under it.
template <class T>
struct PoolPrefabsData {
  T Type{};
  std::shared_ptr<const engine::Template> Prefab;
};

// Idle scene objects kept by key under one parent node, made from each key's template when none
// is idle. Pool<T> hands out the objects; Pool<T, ObjectType> hands out their ObjectType
// component. Templates stand for the prefabs: a copy is the template's tree, named as it is.
template <class T, class ObjectType = void>
class Pool {
 public:
  using Entry = std::conditional_t<std::is_void_v<ObjectType>, engine::SceneObject, ObjectType>;
  using TemplateRef = std::shared_ptr<const engine::Template>;

  explicit Pool(engine::SceneObject& parent, const std::vector<PoolPrefabsData<T>>& prefabs = {})
      : transform(parent) {
    for (const PoolPrefabsData<T>& pair : prefabs) AddObjectPrefab(pair.Type, pair.Prefab);
  }

  void AddObjectPrefab(T key, TemplateRef prefab) {
    _objectsPool[key].clear();
    _objectsPrefab[key] = std::move(prefab);
  }

  // An idle entry made active again, else a new copy under the parent node; null (logged) when
  // the key has no template or the copy lacks the pooled component.
  Entry* GetGameObjectFromPool(T key) {
    std::deque<engine::Ref<Entry>>& idle = _objectsPool[key];
    while (!idle.empty()) {
      Entry* entry = idle.front().Get();
      idle.pop_front();
      // An idle object destroyed by someone else is simply forgotten.
      if (!entry) continue;
      ObjectOf(*entry).SetActive(true);
      return entry;
    }
    return CreateCopy(key);
  }

  void PutGameObjectToPool(T key, Entry& entry) {
    engine::SceneObject& object = ObjectOf(entry);
    if (engine::SceneObject* parent = transform.Get())
      object.GetTransform().SetParent(&parent->GetTransform());
    _objectsPool[key].push_back(engine::Ref<Entry>(entry));
    object.SetActive(false);
  }

 private:
  static engine::SceneObject& ObjectOf(Entry& entry) {
    if constexpr (std::is_void_v<ObjectType>)
      return entry;
    else
      return entry.GetSceneObject();
  }

  Entry* CreateCopy(T key) {
    const auto prefab = _objectsPrefab.find(key);
    if (prefab == _objectsPrefab.end() || !prefab->second) {
      LogSystem::Log("Error: the pool has no template for this key",
                     LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
      return nullptr;
    }
    auto& templates = engine::Engine::Current().Service<engine::Templates>();
    engine::SceneObject* copy = templates.Instantiate(*prefab->second, "pool", transform.Get());
    if (!copy) return nullptr;
    if constexpr (std::is_void_v<ObjectType>) {
      return copy;
    } else {
      ObjectType* component = copy->GetComponent<ObjectType>();
      if (!component)
        LogSystem::Log("Error: a pooled copy lacks the pooled component",
                       LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
      return component;
    }
  }

  std::map<T, std::deque<engine::Ref<Entry>>> _objectsPool;
  std::map<T, TemplateRef> _objectsPrefab;
  engine::Ref<engine::SceneObject> transform;
};
