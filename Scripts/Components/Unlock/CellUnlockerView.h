#pragma once

#include <map>
#include <vector>

#include "Scripts/Interfaces/PlayerResourceType.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The list of what an object needs to unlock: one "ResourceToUnlock" row per requirement, its
// icon and "0/<count>".
class CellUnlockerView : public engine::Component {
 public:
  ~CellUnlockerView() override;

  void Init(const std::vector<PlayerResourceType>& RequirementResourceList);

  // The row text of a kind; null when no row shows it.
  engine::Text* TextOf(ResourceType type) const;

 protected:
  void OnStart() override;

 private:
  std::map<ResourceType, engine::Ref<engine::Text>> _resourceTexts;
};
