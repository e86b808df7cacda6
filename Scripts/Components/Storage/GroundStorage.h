#pragma once

#include "Scripts/Components/Storage/StorageBase.h"

// A pile on the ground, as large as the scene says.
class GroundStorage : public StorageBase {
 public:
  // The fourth letter is the Cyrillic Es (U+0421), as scene data spells the field.
  int32_t MaxСapacity = 0;

  void Fields(engine::FieldVisitor& v) override;
  int32_t MaxSize() const override { return MaxСapacity; }
};
