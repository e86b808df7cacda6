#pragma once

#include <memory>
#include <vector>

#include "Scripts/Interfaces/PlayerResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/EnumEntries.h"
#include "engine/core/Ref.h"

class InvestEntityData;
class StorageBase;
class TimerBase;

// A pay-in spot: a short while after the player steps in, it takes one carried item of each
// kind the object still needs per physics step into its receiving storage, and the object opens
// when that storage is full. Nothing moves into a full storage: the object is paid by then.
class UnlockArea : public engine::Component {
 public:
#define UNLOCK_AREA_RESOURCE_SOURCE_VALUES(X) X(Player, 0) X(Resident, 1)
  ENGINE_NAMED_ENUM(friend, UnlockAreaResourceSource, int32_t, UNLOCK_AREA_RESOURCE_SOURCE_VALUES)
#undef UNLOCK_AREA_RESOURCE_SOURCE_VALUES

  engine::Ref<::InvestEntityData> UnlockEntityData;

  UnlockArea();
  ~UnlockArea() override;

  void Fields(engine::FieldVisitor& v) override;

  bool CanChange() const {
    return _canChange;
  }
  // The bin that receives what is paid in.
  const StorageBase* CountStorage() const {
    return _countStorage.Get();
  }
  // Ledger mode: what the ledger could pay of each remaining entry at the last step. Nothing
  // is spent or subtracted, as paying from the ledger belongs to the builder's flights.
  const std::vector<PlayerResourceType>& LedgerOffer() const {
    return _ledgerOffer;
  }

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

 private:
  void TakeFromHand(StorageBase& from);
  void OfferFromLedger();

  float _delay = 0.1f;
  bool _takeFromHand = true;
  UnlockAreaResourceSource _resourceSource = UnlockAreaResourceSource::Player;
  std::unique_ptr<TimerBase> _delayTimer;
  bool _canChange = false;
  engine::Ref<StorageBase> _countStorage;
  engine::Ref<engine::SceneObject> _takeFromTransform;
  std::vector<PlayerResourceType> _ledgerOffer;
};
