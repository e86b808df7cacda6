#pragma once

#include <memory>
#include <span>

#include "engine/animation/AnimatedPropertyReceiver.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/EnumEntries.h"

namespace engine {

class Material;
class Sprite;

// How much of the sprite is shown: None shows it whole; the others show `fillAmount` of it,
// swept from `fillOrigin`.
#define FILL_METHOD_VALUES(X) X(None) X(Horizontal) X(Vertical) X(Radial360)
ENGINE_NAMED_ENUM(inline, FillMethod, int, FILL_METHOD_VALUES)
#undef FILL_METHOD_VALUES

// A sprite drawn into its element's rectangle, tinted by `color`. Clips may drive its "alpha".
class Image : public Component, public AnimatedPropertyReceiver {
 public:
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left.
  static constexpr int kOriginLeft = 0;
  static constexpr int kOriginRight = 1;
  static constexpr int kOriginBottom = 0;
  static constexpr int kOriginTop = 1;

  Image() = default;

  void Fields(FieldVisitor& v) override;

  const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  // Null draws with the default interface material; a set one is shared with its other users.
  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  // Always within 0..1, however it was set.
  float FillAmount() const;
  void SetFillAmount(float amount);
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
  // Whether the element catches the pointer, so that world input under it is ignored.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool catches) { raycastTarget_ = catches; }

  // Sizes the element to the sprite's pixel size; nothing without a sprite or a RectTransform.
  void SetNativeSize();

  void OnAnimatedProperty(std::string_view property, float value) override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_{};
  std::shared_ptr<Material> material_;
  FillMethod fillMethod_ = FillMethod::None;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  bool raycastTarget_ = true;
};

}  // namespace engine
