#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

// A factory of an island that folds away once the island is clean: its animator's "State" 2
// plays the folding, its box colliders stop blocking the way and its extra parts go.
class FactoryHider : public engine::Component {
 public:
  static constexpr int32_t kStateHidden = 2;

  void Fields(engine::FieldVisitor& v) override;

  void Hide();

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::Animator> _animator;
  std::vector<engine::Ref<engine::SceneObject>> _additionalTransformsList;
};
