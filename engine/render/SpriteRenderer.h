#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

// One quad in the world showing `sprite` tinted by `color`, centred on its object. `size` is in
// world units before the object's scale; left at zero it follows the sprite, 100 pixels to a
// unit (one unit square without a sprite). Flat, it lies in the object's x-y plane, seen from
// its -z side; with `billboard` it turns to face the camera wherever the object points.
class SpriteRenderer : public Renderer {
 public:
  static constexpr float kPixelsPerUnit = 100.0f;

  SpriteRenderer() = default;

  void Fields(FieldVisitor& v) override;

  const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  // The size drawn: the set one, else the sprite's.
  glm::vec2 Size() const;
  void SetSize(glm::vec2 size) { size_ = size; }
  bool Billboard() const { return billboard_; }
  void SetBillboard(bool billboard) { billboard_ = billboard; }

  void Submit(RenderFrame& frame) const override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_;
  glm::vec2 size_{0.0f};
  bool billboard_ = false;
};

}  // namespace engine
