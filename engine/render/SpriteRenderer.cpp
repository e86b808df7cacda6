/*
 * Turns a sprite, a colour and a size into one quad of world geometry. Submit halves what Size
 * returns, then spans the quad either along the camera's axes or through the object's matrix, and
 * both ways end in AppendQuad.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Sprite.h"
#include "engine/render/ViewFacing.h"

namespace engine {

void SpriteRenderer::Fields(FieldVisitor& v) {
  v.Field("sprite", sprite_);
  v.Field("color", color_);
  v.Field("size", size_);
  v.Field("billboard", billboard_);
}

glm::vec2 SpriteRenderer::Size() const {
  // One nonzero component counts as a set size, so (2, 0) is used as it stands. With both zero, a
  // 200 by 50 pixel sprite measures 2 by 0.5 units.
  if (size_.x != 0.0f || size_.y != 0.0f) return size_;
  if (sprite_) return glm::vec2(sprite_->PixelSize()) / kPixelsPerUnit;
  return glm::vec2(1.0f);
}

void SpriteRenderer::Submit(RenderFrame& frame) const {
  // Without a camera the world is not drawn at all.
  if (!frame.view) return;
  const Transform& transform = GetTransform();
  const glm::vec2 half = Size() * 0.5f;
  WorldGeometry& geometry = frame.AddWorldGeometry();
  geometry.texture.asset = sprite_;
  geometry.vertices.reserve(4);
  geometry.indices.reserve(6);
  if (billboard_) {
    const ViewFacing facing(*frame.view);
    // The camera's axes replace the object's rotation, so its scale has to be applied separately.
    const glm::vec3 scale = transform.LossyScale();
    AppendQuad(geometry, transform.Position(), facing.right * (half.x * scale.x),
               facing.up * (half.y * scale.y), -facing.forward, ToVec4(color_));
    return;
  }
  const glm::mat4 toWorld = transform.LocalToWorldMatrix();
  // A w of 0 keeps the object's translation out of directions and half extents.
  const glm::vec3 normal = glm::normalize(glm::vec3(toWorld * glm::vec4(0, 0, -1, 0)));
  AppendQuad(geometry, glm::vec3(toWorld[3]), glm::vec3(toWorld * glm::vec4(half.x, 0, 0, 0)),
             glm::vec3(toWorld * glm::vec4(0, half.y, 0, 0)), normal, ToVec4(color_));
}

}  // namespace engine
