/*
 * Applies bus messages to an image or raw image on the same object and animates the image's fill.
 * UIFillAmount records a start and a target, and OnUpdate moves between them until _lerpTime
 * reaches 1.
 */
#include "Scripts/Entities/Components/GEMPUIEntityImage.h"

#include <algorithm>

#include "Scripts/Interfaces/Messages/EntityMessages.h"
#include "Scripts/Interfaces/Messages/UIMessages.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

void GEMPUIEntityImage::Fields(engine::FieldVisitor& v) {
  GEMPUIEntity::Fields(v);
  v.Field("FillLerpSpeed", FillLerpSpeed);
}

void GEMPUIEntityImage::AfterBaseInit() {
  GEMPUIEntity::AfterBaseInit();
  _image = GetComponent<engine::Image>();
  _rawImage = GetComponent<engine::RawImage>();
  if (!_image) return;
  _image->SetFillAmount(_newFillAmount);
  // With start and target equal, the updates that follow leave the fill where it is until a
  // message sets a new target.
  _lastFill = _newFillAmount;
}

void GEMPUIEntityImage::OnUpdate() {
  if (!_image || _lerpTime >= 1.0f) return;
  // At a FillLerpSpeed of 2, a quarter of a second brings _lerpTime to 0.5; a fill going from 0.2
  // to 1.0 then stands at 0.6.
  _lerpTime = std::clamp(_lerpTime + engine::Time::DeltaTime() * FillLerpSpeed, 0.0f, 1.0f);
  _image->SetFillAmount(_lastFill + (_newFillAmount - _lastFill) * _lerpTime);
}

void GEMPUIEntityImage::I_UISetSprite(Payload* data) {
  auto* m = Addressed<UISetSprite_Message>(data);
  if (m && _image) ApplySprite(*_image, *m);
}

void GEMPUIEntityImage::I_UISetColor(Payload* data) {
  auto* m = Addressed<UISetColor_Message>(data);
  if (m && _image) _image->SetColor(m->Color);
}

void GEMPUIEntityImage::I_UIFillAmount(Payload* data) {
  auto* m = Addressed<UIFillAmount_Message>(data);
  if (!m || !_image) return;
  // Starting from the fill now shown lets a message that arrives in mid-animation carry on without
  // a jump.
  _lastFill = _image->FillAmount();
  _newFillAmount = m->FillAmount;
  if (m->Force) {
    _image->SetFillAmount(m->FillAmount);
    // At 1 OnUpdate returns early, so an animation under way cannot overwrite the forced value.
    _lerpTime = 1.0f;
  } else {
    _lerpTime = 0.0f;
  }
}

void GEMPUIEntityImage::I_UISetNativeSize(Payload* data) {
  if (Addressed<UISetNativeSize_Message>(data) && _image) _image->SetNativeSize();
}

void GEMPUIEntityImage::I_EntitySetRawImage(Payload* data) {
  auto* m = Addressed<EntitySetRawImage_Message>(data);
  if (m && _rawImage) _rawImage->SetTexture(m->Texture);
}
