#pragma once

#include <vector>

namespace engine {

// The enabled components of one kind, in the order they were enabled, so that a system finds
// its cameras, lights or renderers without walking the scene every frame. A component adds
// itself in OnEnable and removes itself in OnDisable and its destructor.
template <class T>
class EnabledInstances {
 public:
  static const std::vector<T*>& All() { return List(); }
  static T* First() { return List().empty() ? nullptr : List().front(); }
  static void Add(T* instance) { List().push_back(instance); }
  static void Remove(T* instance) { std::erase(List(), instance); }

 private:
  static std::vector<T*>& List() {
    static std::vector<T*> instances;
    return instances;
  }
};

}  // namespace engine
