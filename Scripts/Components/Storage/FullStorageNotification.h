#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StoragePlayer;

// Keeps the window that tells the player the stack is full, beside the stack it is about.
class FullStorageNotification : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<StoragePlayer> _storage;
  engine::Ref<engine::SceneObject> _notificationWindow;
};
