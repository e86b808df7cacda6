#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Texture;

// A whole texture drawn into its element's rectangle, tinted by `color`.
class RawImage : public Component {
 public:
  RawImage() = default;

  void Fields(FieldVisitor& v) override;

  const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  // Whether the element catches the pointer, so that world input under it is ignored.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool catches) { raycastTarget_ = catches; }

 private:
  std::shared_ptr<const Texture> texture_;
  Color color_{};
  bool raycastTarget_ = true;
};

}  // namespace engine
