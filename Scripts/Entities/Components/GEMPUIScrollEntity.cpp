/*
 * Listens to a scroll view and passes each change on to the bus. The listener captures this
 * entity, so it is removed on destruction and before any new one is added.
 */
#include "Scripts/Entities/Components/GEMPUIScrollEntity.h"

#include "Scripts/Interfaces/Messages/UIMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

GEMPUIScrollEntity::~GEMPUIScrollEntity() {
  StopListening();
}

void GEMPUIScrollEntity::AfterBaseInit() {
  GEMPUIEntity::AfterBaseInit();
  // Detach while _scrollRect still names the old view; after the lookup below the old listener
  // could no longer be reached.
  StopListening();
  // Its own scroll view, not one it may sit inside.
  _scrollRect = GetComponent<engine::ScrollRect>();
  if (_scrollRect)
    _scrollListener = _scrollRect->AddValueChangedListener([this](glm::vec2) { OnScroll(); });
}

void GEMPUIScrollEntity::OnDestroy() {
  StopListening();
  GEMPUIEntity::OnDestroy();
}

void GEMPUIScrollEntity::StopListening() {
  if (_scrollRect && _scrollListener) _scrollRect->RemoveValueChangedListener(_scrollListener);
  // Zero stands for no listener, which makes repeated calls harmless.
  _scrollListener = 0;
}

void GEMPUIScrollEntity::OnScroll() {
  const engine::RectTransform* content = _scrollRect ? _scrollRect->Content() : nullptr;
  if (!content) return;
  ScrollUpdate_Message message(content->AnchoredPosition(), CustomData.CustomId);
  GEMP::Emit(GEMP::Events::ScrollUpdate, &message);
}
