#pragma once

#include <cstdint>

#include "Scripts/Components/Resource/FlyingResourceController.h"
#include "Scripts/Components/Resource/IResourceUpdate.h"
#include "engine/core/Ref.h"

class InvestEntityData;

// The flights of payments into an object that opens when paid in full (a building stage): each
// charged amount comes off the InvestEntityData on the same object at launch, and the object
// opens once nothing is owed and the last counted flight has landed. It does not listen to the
// bus.
class UnlockingByResource : public FlyingResourceController, public IResourceUpdate {
 public:
  // Takes change off what is owed of the kind, never more than is owed, never a negative change.
  void UpdateResource(ResourceType kind, int32_t change) override;
  void CheckComplete() override;
  void ForceCheckComplete() { CheckComplete(); }

  InvestEntityData* Investment() const { return _unlockEntityData.Get(); }

 protected:
  void OnCreate() override;

 private:
  int32_t Owed(ResourceType kind) const;

  engine::Ref<InvestEntityData> _unlockEntityData;
};
