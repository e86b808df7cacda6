#pragma once

#include "Scripts/Interfaces/PlayerResourceType.h"
#include "Scripts/Manager/Data/SaveRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class EntityData;
class InvestEntityData;

// A decoration of a house: a one-time reward to the ledger when it opens during a run (never for
// one already open when the level started), and its cost as a working copy that residents take
// off piece by piece as they bring what it needs.
class Decoration : public engine::Component {
 public:
  ~Decoration() override;

  void Fields(engine::FieldVisitor& v) override;

  ::InvestEntityData* CurrentData() const { return _investData.Get(); }
  engine::SceneObject* BuildPivot() const { return _buildPivot.Get(); }
  bool HasNeadedResource() const { return !_resourceToGive.empty(); }
  // The first kind still to bring, at most copasity of it, taken off the working copy. Requires
  // HasNeadedResource().
  PlayerResourceType GiveNeadedResourceToCollect(int32_t copasity);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  PlayerResourceType _resourceToAdd;
  engine::Ref<::InvestEntityData> _investData;
  ResourceAmountList _resourceToGive;
  engine::Ref<engine::SceneObject> _buildPivot;
  bool _added = false;
  engine::Ref<EntityData> _listened;
  int _handler = 0;
};
