#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class MeshRenderer;
struct RenderFrame;

// Draws a flat-coloured rim `width` world units wide around the mesh of the MeshRenderer on its
// own object, while both are enabled: how the game marks what can be picked up or used.
class Outline : public Component {
 public:
  Outline() = default;
  ~Outline() override;

  // Enabled outlines on active objects, in the order they were enabled.
  static const std::vector<Outline*>& EnabledOutlines();

  void Fields(FieldVisitor& v) override;

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float Width() const { return width_; }
  void SetWidth(float width) { width_ = width; }

  // Nothing when the object has no enabled mesh renderer with a mesh.
  void Submit(RenderFrame& frame);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
  float width_ = 0.03f;
  Ref<MeshRenderer> renderer_;
};

}  // namespace engine
