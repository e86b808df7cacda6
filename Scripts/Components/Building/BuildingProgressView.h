#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Scripts/Interfaces/PlayerResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// Texts over a building that say how much of each needed kind has been paid: "paid/needed" in
// the short number form, one text per needed kind in the order of the cost list.
class BuildingProgressView : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Text>> Texts;

  void Fields(engine::FieldVisitor& v) override;

  // defaultValue is the full cost, currentValue what is still owed. The i-th kind of the cost
  // shows in the i-th text; kinds beyond the texts are left out after one error line.
  void Init(const std::vector<PlayerResourceType>& defaultValue,
            const std::vector<PlayerResourceType>& currentValue);
  // value more of type has been paid.
  void AddValue(ResourceType type, int32_t value);

 private:
  void Refresh();

  std::vector<PlayerResourceType> _defaultNeadedResource;
  std::map<ResourceType, engine::Ref<engine::Text>> _resourceRepresentations;
  std::map<ResourceType, int32_t> _paid;
};
