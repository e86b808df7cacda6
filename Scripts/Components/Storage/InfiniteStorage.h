#pragma once

#include <limits>

#include "Scripts/Components/Storage/StorageBase.h"

// A tray without a practical bound unless the scene sets one.
class InfiniteStorage : public StorageBase {
 public:
  // The fourth letter is the Cyrillic Es (U+0421), as scene data spells the field.
  int32_t MaxСapacity = std::numeric_limits<int32_t>::max();

  void Fields(engine::FieldVisitor& v) override;
  int32_t MaxSize() const override { return MaxСapacity; }
};
