#pragma once

namespace engine {

// A per-engine service (asset database, animation, physics, renderer, ...). The engine calls the
// frame hooks of every service in the order the services were created.
class EngineService {
 public:
  virtual ~EngineService() = default;

  // Start of the frame, before any fixed step: input is read here.
  virtual void BeginFrame() {}
  // After the components' OnFixedUpdate of each fixed step: physics and trigger callbacks.
  virtual void FixedStep(float) {}
  // After the updates and routines: animators advance and fire their events.
  virtual void Animate(float) {}
  // After OnLateUpdate.
  virtual void Render() {}
};

}  // namespace engine
