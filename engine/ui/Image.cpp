/*
 * Exposes an image's settings by name to a field visitor, keeps the fill amount within 0 to 1,
 * sizes the element to its sprite and lets an animation drive the tint's alpha.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/FieldVisitor.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::Fields(FieldVisitor& v) {
  v.Field("sprite", sprite_);
  v.Field("color", color_);
  v.Field("fillMethod", fillMethod_);
  v.Field("fillAmount", fillAmount_);
  v.Field("fillOrigin", fillOrigin_);
  v.Field("fillClockwise", fillClockwise_);
  v.Field("preserveAspect", preserveAspect_);
  v.Field("raycastTarget", raycastTarget_);
}

// The field is clamped on read as well, since a template writes it directly.
float Image::FillAmount() const {
  return std::clamp(fillAmount_, 0.0f, 1.0f);
}
void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
  RectTransform* element = GetComponent<RectTransform>();
  if (!sprite_ || !element) return;
  element->SetSize(glm::vec2(sprite_->PixelSize()));
}

}  // namespace engine

namespace engine {

void Image::OnAnimatedProperty(std::string_view property, float value) {
  // Other property names are ignored; red, green and blue keep their values, and alpha is stored
  // unclamped.
  if (property == "alpha") color_.a = value;
}

}  // namespace engine
