#pragma once

#include <cstdint>
#include <memory>

#include "Scripts/Interfaces/PlayerResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StorageBase;

namespace engine {
class Image;
class Text;
}  // namespace engine

// One row of a price panel: the kind's icon, how many of it a storage holds (kept up to date)
// and "/<count>" needed, the price when the row was made. A row without a storage (a building
// paid from the ledger, where nothing piles up to show what is paid) shows instead what the
// ledger holds against what is still owed, both kept up to date.
class ResourceExchangeElement : public engine::Component {
 public:
  ~ResourceExchangeElement() override;

  void Fields(engine::FieldVisitor& v) override;

  // resource is the investment's own entry, whose count falls as it is paid.
  void Init(std::shared_ptr<const PlayerResourceType> resource, StorageBase* storage);
  void SetActive(bool isActive);

 protected:
  void OnUpdate() override;

 private:
  int32_t HeldCount() const;
  void ShowCount(int32_t count);
  void ShowNeeded(int32_t count);

  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _countText;
  engine::Ref<engine::Text> _neededText;
  ResourceType _type = ResourceType::NONE;
  engine::Ref<StorageBase> _storage;
  std::shared_ptr<const PlayerResourceType> _needed;
  bool _followsLedger = false;
  // -1 until shown, so the first frame writes them.
  int32_t _shownCount = -1;
  int32_t _shownNeeded = -1;
};
