#pragma once

#include <cstdint>

#include "Scripts/Components/Unlock/InvestRecord.h"
#include "engine/core/Event.h"

// The cost of an object that opens when paid: what is still owed, by kind, bound to its saved
// record as soon as it is created, so the stages announced then already show a payment made
// before a restart. While it is paid it announces progress stages, so a building can show how
// far it has come.
class InvestEntityData : public InvestRecord {
 public:
  // The stage of the lowest threshold above a kind's remaining count; see UpdateAnimationByProgres.
  engine::Event<int32_t> AnimationStateChange;

  using InvestRecord::SubtractResource;
  void SubtractResource(const PlayerResourceType& resource);

  void Init() override;

 protected:
  void OnCreate() override;
  // Walks the kind's thresholds in list order, announcing each one above the remaining count
  // that is lower than every one announced before: listed from low to high that is one
  // announcement, from high to low every qualifying stage in turn; both end on the same one.
  // A kind that is paid off announces nothing.
  void UpdateAnimationByProgres(ResourceType type) override;
};
