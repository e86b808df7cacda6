/*
 * Shows loading progress from the bus as the fill of an image. The bar starts empty, listens from
 * creation to destruction, and clamps each value, so a progress of 1.2 shows as full.
 */
#include "Scripts/Entities/UI/Components/LoadingProgressBar.h"

#include <algorithm>

#include "Scripts/Interfaces/Messages/FlowMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/ui/Image.h"

void LoadingProgressBar::OnCreate() {
  _fill = GetComponent<engine::Image>();
  if (engine::Image* fill = _fill.Get()) fill->SetFillAmount(0.0f);
  GEMP::AddAllInterfaceListeners(this);
}

void LoadingProgressBar::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

void LoadingProgressBar::I_UpdateLoadingProgress(Payload* data) {
  const auto* m = As<UpdateLoadingProgress_Message>(data);
  if (!m) return;
  if (engine::Image* fill = _fill.Get()) fill->SetFillAmount(std::clamp(m->Progress, 0.0f, 1.0f));
}
