#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StorageBase;

// Names the storage an unlockable object watches; nothing acts on it yet.
class StorageBaseUnlocker : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<StorageBase> _lookingStorage;
};
