#pragma once

#include "Scripts/Components/Storage/StorageRepresenter.h"

// The representer of a garbage pile: the base placement, with the pile's items stood in a
// column above the world origin at start until their slides bring them into their cells.
class ResourceStackStorageRepresenter : public StorageRepresenter {
 public:
  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnStart() override;

 private:
  engine::Ref<StorageBase> _storage;
};
