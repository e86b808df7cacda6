#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Interfaces/PlayerResourceType.h"
#include "engine/core/Component.h"

// What a trash exchange yields on each level, as the level's designer tables it.
class TrashChangeData : public engine::Component {
 public:
  class TrashChangeType {
   public:
    int32_t Level = 0;
    std::vector<std::shared_ptr<PlayerResourceType>> ChangeResult;

    void Fields(engine::FieldVisitor& v);
  };

  // One entry per level: a list that names a level twice fails to load.
  std::vector<TrashChangeType> ChangeOverLevelList;

  void Fields(engine::FieldVisitor& v) override;

  // The entry of that level; null (after one error line) when the table has none.
  const TrashChangeType* GetChangeInfoOverLevel(int32_t level) const;

 protected:
  void OnCreate() override;

 private:
  // Why the list cannot stand, empty when it can; indexes it by level either way.
  std::string IndexLevels();

  std::map<int32_t, size_t> _changeOverLevels;
};
