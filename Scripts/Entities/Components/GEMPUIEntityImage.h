#pragma once

#include "Scripts/Entities/Components/GEMPUIEntity.h"

namespace engine {
class Image;
class RawImage;
}  // namespace engine

// An interface image driven through the bus: sprite, colour, native size, raw-image texture,
// and a fill that animates towards its target over 1 / FillLerpSpeed seconds of game time.
class GEMPUIEntityImage : public GEMPUIEntity,
                          public virtual IUISetSprite,
                          public virtual IUISetColor,
                          public virtual IUIFillAmount,
                          public virtual IUISetNativeSize,
                          public virtual ISetRawImage {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void I_UISetSprite(Payload* data) override;
  void I_UISetColor(Payload* data) override;
  void I_UIFillAmount(Payload* data) override;
  void I_UISetNativeSize(Payload* data) override;
  void I_EntitySetRawImage(Payload* data) override;

  float FillLerpSpeed = 1.0f;

 protected:
  void AfterBaseInit() override;
  void OnUpdate() override;

  engine::Ref<engine::Image> _image;
  engine::Ref<engine::RawImage> _rawImage;
  float _newFillAmount = 0.0f;
  float _lerpTime = 0.0f;
  float _lastFill = 0.0f;
};
