#pragma once

#include <cstdint>

#include "Scripts/Interfaces/PlayerResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StorageBase;

namespace engine {
class Image;
class Text;
}  // namespace engine

// One row of a price panel: the kind's icon, how many of it a storage holds (kept up to date)
// and "/<count>" needed, as it was when the row was made.
class ResourceExchangeElement : public engine::Component {
 public:
  ~ResourceExchangeElement() override;

  void Fields(engine::FieldVisitor& v) override;

  void Init(const PlayerResourceType& resource, StorageBase* storage);
  void SetActive(bool isActive);

 protected:
  void OnUpdate() override;

 private:
  void ShowCount(int32_t count);

  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _countText;
  engine::Ref<engine::Text> _neededText;
  ResourceType _type = ResourceType::NONE;
  engine::Ref<StorageBase> _storage;
  // -1 until shown, so the first frame writes it.
  int32_t _shownCount = -1;
};
