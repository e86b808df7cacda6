#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// The slide of an item's model into its cell: from where it stands, in a straight line in its
// parent's space, to the parent's origin over FlyTime seconds. A model at rest does nothing per
// frame, so a long carried stack costs only its drawing.
class ItemResourceView : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  // Starts from the current local position, relative to the parent the model now has.
  void StartFly();
  void StopFlying();

  bool IsFlying() const { return _isFlying; }
  float LerpValue() const { return _lerpValue; }

  // Seconds of a slide.
  float FlyTime = 0.1f;

 protected:
  void OnUpdate() override;

 private:
  bool _isFlying = false;
  glm::vec3 _startPos{0.0f};
  float _lerpValue = 0.0f;
};
