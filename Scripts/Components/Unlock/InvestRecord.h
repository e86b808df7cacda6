#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Scripts/Components/Unlock/IEntityInvest.h"
#include "Scripts/Components/Unlock/InvestAnimation.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EntityData;

namespace engine {
class SceneObject;
}

// What the two investment components of unlockable objects share: the cost as edited (Data),
// the record worked on, kept in the progress record (UnlockEntityDataList, by the invested
// object's hash) so a restart resumes every payment where it stood, the object it opens and the
// stage thresholds grouped by kind. They differ in when they bind the record and in whether
// stages are announced.
class InvestRecord : public engine::Component,
                     public IEntityInvest,
                     public virtual ILoadingComplete {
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

  // A saved record that owes nothing opens its object once the level has loaded (on the next
  // frame): the charge
  // comes before the flights land, and a quit in between must not leave a paid object locked.
  void I_LoadingComplete(Payload* data) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  // Works on the saved record of the invested object's hash, or lists the scene's cost as that
  // record when there is none; a file without it starts from the full cost.
  void BindSavedRecord();
  // The invested object's hash, which names the record; empty without one.
  std::string InvestedHash() const;
  void GroupAnimations();
  // Removes the first entry of the kind once it is paid off, then lets the kind's stage show.
  void AfterPayment(ResourceType type);
  virtual void UpdateAnimationByProgres(ResourceType) {}

  std::shared_ptr<InvestResourceEntityDataBase> _currentData = Data;

 private:
  bool _restored = false;
  bool _openOnNextFrame = false;
};
