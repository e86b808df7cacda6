/*
 * Numbers objects from 1 and flags the shared token on destruction, so handles that outlive the
 * object read as empty.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
int32_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), liveness_(std::make_shared<Liveness>()) {}

Object::~Object() {
  liveness_->alive = false;
}

}  // namespace engine
