/*
 * Hands a fill fraction to the bar's image and visibility to its holder. Either call does nothing
 * when its reference is null. The fraction is passed on unclamped.
 */
#include "Scripts/Components/Character/RadialBarRepresenter.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void RadialBarRepresenter::Fields(engine::FieldVisitor& v) {
  v.Field("_fillImage", _fillImage);
  v.Field("_holder", _holder);
}

void RadialBarRepresenter::SetProgress(float progress) {
  if (engine::Image* image = _fillImage.Get()) image->SetFillAmount(progress);
}

void RadialBarRepresenter::SetActive(bool isActive) {
  if (engine::SceneObject* holder = _holder.Get()) holder->SetActive(isActive);
}
