#pragma once

#include "Scripts/Entities/Components/GEMPUIEntity.h"

// Reports its scroll view's moves: each change emits ScrollUpdate with the content's anchored
// position and this entity's custom id.
class GEMPUIScrollEntity : public GEMPUIEntity {
 public:
  ~GEMPUIScrollEntity() override;

 protected:
  void AfterBaseInit() override;
  void OnDestroy() override;

 private:
  void OnScroll();
  void StopListening();

  int _scrollListener = 0;
};
