#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Liveness shared between an object and the weak handles that point at it.
struct Liveness {
  bool alive = true;
};

// Root of everything the scene owns: scene objects and components. Gives each a process-unique
// instance id and the liveness token that Ref<T> reads.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int32_t GetInstanceID() const { return instanceId_; }
  std::shared_ptr<const Liveness> LivenessToken() const { return liveness_; }
  // False from the end of the frame in which Destroy was called.
  bool IsAlive() const { return liveness_->alive; }

 protected:
  void MarkDead() { liveness_->alive = false; }

 private:
  int32_t instanceId_;
  std::shared_ptr<Liveness> liveness_;
};

}  // namespace engine
