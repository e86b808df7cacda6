#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Scripts/Components/Unlock/IEntityInvest.h"
#include "Scripts/Components/Unlock/InvestAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EntityData;

namespace engine {
class SceneObject;
}

// What the two investment components of unlockable objects share: the cost as edited (Data),
// the record worked on, the object it opens and the stage thresholds grouped by kind. They
// differ in where the record worked on comes from and in whether stages are announced.
class InvestRecord : public engine::Component, public IEntityInvest {
 public:
  using InvestAnimation = ::InvestAnimation;

  engine::Ref<EntityData> InvestedEntityData;
  std::shared_ptr<InvestResourceEntityDataBase> Data =
      std::make_shared<InvestResourceEntityDataBase>();
  std::vector<InvestAnimation> InvestAnimationList;
  std::map<ResourceType, std::vector<InvestAnimation>> InvestAnimations;

  ~InvestRecord() override;

  void Fields(engine::FieldVisitor& v) override;

  bool LeftInvestCountIsEmpty() const override { return RemainingInvestList().empty(); }
  int32_t RemainingInvestCount() const override {
    return static_cast<int32_t>(RemainingInvestList().size());
  }
  const ResourceAmountList& RemainingInvestList() const {
    return _currentData->RemainingInvestList;
  }
  engine::SceneObject* InvestedEntityDataGameobject() const;
  bool HasResource(ResourceType type) const override;
  void SubtractResource(ResourceType type, int32_t count) override;
  void UpdateInvestResource(ResourceType type, int32_t count);
  PlayerResourceType GetRemainingItem(int32_t index) const override;
  void SetCurrentDataInvestList(ResourceAmountList list) override;

  const InvestResourceEntityDataBase& CurrentData() const { return *_currentData; }

 protected:
  // The invested object's hash, which names the record; empty without one.
  std::string InvestedHash() const;
  void GroupAnimations();
  // Removes the first entry of the kind once it is paid off, then lets the kind's stage show.
  void AfterPayment(ResourceType type);
  virtual void UpdateAnimationByProgres(ResourceType) {}

  std::shared_ptr<InvestResourceEntityDataBase> _currentData = Data;
};
