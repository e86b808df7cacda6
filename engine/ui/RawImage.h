#pragma once

#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Texture;

// A texture drawn into its element's rectangle, tinted by `color`: the part of it given by
// `uvRect` (x, y, width, height in texture units from the lower-left corner; the whole texture
// by default, and a larger or offset rect tiles or scrolls it).
class RawImage : public Component {
 public:
  RawImage() = default;

  void Fields(FieldVisitor& v) override;

  const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  glm::vec4 UvRect() const { return uvRect_; }
  void SetUvRect(glm::vec4 rect) { uvRect_ = rect; }
  // Whether the element catches the pointer, so that world input under it is ignored.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool catches) { raycastTarget_ = catches; }

 private:
  std::shared_ptr<const Texture> texture_;
  Color color_{};
  glm::vec4 uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
  bool raycastTarget_ = true;
};

}  // namespace engine
