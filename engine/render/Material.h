#pragma once

#include <string>
#include <utility>

#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

// A material's own property values, shared by every renderer that draws with it. Per-object
// differences belong in each renderer's property block, not in copies of the material.
class Material {
 public:
  explicit Material(std::string name = {}) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  MaterialPropertyBlock& Values() { return values_; }
  const MaterialPropertyBlock& Values() const { return values_; }

 private:
  std::string name_;
  MaterialPropertyBlock values_;
};

}  // namespace engine
