#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

struct RenderLight;

// The sun: a directional light shining along its object's forward axis, with the ambient light
// that fills the shadows. The first enabled one lights the frame.
class Light : public Component {
 public:
  Light() = default;
  ~Light() override;

  // Null when no light is enabled.
  static Light* Active();

  void Fields(FieldVisitor& v) override;

  RenderLight ToRenderLight() const;
  bool Shadows() const { return shadows_; }
  void SetShadows(bool on) { shadows_ = on; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_{1.0f, 0.96f, 0.9f, 1.0f};
  float intensity_ = 1.0f;
  Color ambient_{0.42f, 0.45f, 0.5f, 1.0f};
  bool shadows_ = true;
};

}  // namespace engine
