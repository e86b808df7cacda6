#pragma once

#include <glm/vec3.hpp>

// Root of everything that travels on the bus. Handlers receive a Payload* (possibly null) and
// downcast to the record they expect, ignoring anything else.
class Payload {
 public:
  virtual ~Payload() = default;
};

// A plain value sent as a payload, such as the screen position of a tutorial hint.
template <class T>
class Boxed : public Payload {
 public:
  explicit Boxed(T value) : Value(value) {}
  T Value;
};

using BoxedVector3 = Boxed<glm::vec3>;

// The record of type T that data holds, or null.
template <class T>
T* As(Payload* data) {
  return dynamic_cast<T*>(data);
}
