#pragma once

#include <map>
#include <memory>

#include "Scripts/Interfaces/ResourceType.h"
#include "Scripts/Manager/Data/SaveRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class InvestEntityData;
class ResourceExchangeElement;
class StorageBase;

namespace engine {
class Template;
}

// The price panel of an object paid into a storage: one row per kind of the cost, showing how
// many the storage holds against what is needed. The panel keeps its size whatever the scale
// of the object it stands on.
class UnlockProgressViewResource : public engine::Component {
 public:
  ~UnlockProgressViewResource() override;

  void Fields(engine::FieldVisitor& v) override;

  // Shows or hides every row that still exists.
  void SetActive(bool isActive);

  ResourceExchangeElement* Row(ResourceType type) const;

 protected:
  void OnStart() override;

 private:
  engine::Ref<engine::SceneObject> _parent;
  engine::Ref<::InvestEntityData> InvestEntityData;
  engine::Ref<StorageBase> Storage;
  ResourceAmountList _defaultNeadedResource;
  engine::Ref<engine::SceneObject> ResourceExchangeElementParent;
  std::shared_ptr<const engine::Template> ExchangeElement;
  std::map<ResourceType, engine::Ref<ResourceExchangeElement>> _resourceExchangeElements;
};
