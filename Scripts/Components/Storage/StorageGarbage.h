#pragma once

#include <limits>

#include "Scripts/Components/Storage/StorageBase.h"

// A garbage collector's bin: it takes whatever comes and is never full.
class StorageGarbage : public StorageBase {
 public:
  bool IsFull() const override { return false; }
  int32_t MaxSize() const override { return std::numeric_limits<int32_t>::max(); }
};
