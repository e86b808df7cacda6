#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Scene.h"

namespace engine {

struct EngineOptions {
  float fixedStep = 0.02f;
  // Fixed steps a slow frame may catch up on; the rest of the backlog is dropped.
  int maxFixedStepsPerFrame = 5;
  uint32_t randomSeed = 1;
  // No audio device (and, once there is one, no window): tests, the bot and --headless runs.
  // The windowed game turns it off.
  bool headless = true;
};

// The running engine: one scene, its services and the frame loop. Exactly one exists at a time;
// game code reaches it through Engine::Current().
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  Scene& GetScene() { return *scene_; }
  const EngineOptions& Options() const { return options_; }

  // The service of type T, created on first use (from Engine& when T takes one).
  template <class T>
  T& Service();
  template <class T>
  T* FindService() const;
  // Installs a specific implementation (a headless twin, a test double) before first use.
  template <class T>
  T& InstallService(std::unique_ptr<T> service);
  // Calls fn with each service that implements Interface, in creation order. This is how a lower
  // layer reaches what a higher one adds (the interface's drawing and pointer dispatch).
  template <class Interface, class Fn>
  void ForEachService(Fn&& fn) const;

  // One frame of dt seconds of unscaled time.
  void Frame(float dt);
  void RunFrames(int count, float dt = 1.0f / 60.0f);
  void SetApplicationPaused(bool paused);

 private:
  struct ServiceSlot {
    std::type_index type;
    std::unique_ptr<EngineService> service;
  };

  EngineOptions options_;
  std::vector<ServiceSlot> services_;
  std::unique_ptr<Scene> scene_;
  double fixedBacklog_ = 0.0;
};

template <class T>
T* Engine::FindService() const {
  for (const ServiceSlot& slot : services_)
    if (slot.type == typeid(T)) return static_cast<T*>(slot.service.get());
  return nullptr;
}

template <class Interface, class Fn>
void Engine::ForEachService(Fn&& fn) const {
  // By index: a call may create services.
  for (size_t i = 0; i < services_.size(); ++i)
    if (auto* found = dynamic_cast<Interface*>(services_[i].service.get())) fn(*found);
}

template <class T>
T& Engine::InstallService(std::unique_ptr<T> service) {
  T& installed = *service;
  std::erase_if(services_, [](const ServiceSlot& s) { return s.type == typeid(T); });
  services_.push_back({typeid(T), std::move(service)});
  return installed;
}

template <class T>
T& Engine::Service() {
  if (T* found = FindService<T>()) return *found;
  if constexpr (std::is_constructible_v<T, Engine&>)
    return InstallService(std::make_unique<T>(*this));
  else
    return InstallService(std::make_unique<T>());
}

}  // namespace engine
