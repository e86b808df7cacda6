#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// A radial bar: an image filled by a fraction, inside a holder that shows or hides it. Houses
// show their timers with it; a character's health shows its share of the maximum.
class RadialBarRepresenter : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  // The fill, 0..1.
  void SetProgress(float progress);
  void SetActive(bool isActive);

 private:
  engine::Ref<engine::Image> _fillImage;
  engine::Ref<engine::SceneObject> _holder;
};
