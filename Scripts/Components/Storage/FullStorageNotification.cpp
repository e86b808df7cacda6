/*
 * Binds the storage and window references to their scene fields; it holds no other behaviour.
 */
#include "Scripts/Components/Storage/FullStorageNotification.h"

#include "Scripts/Components/Storage/StoragePlayer.h"
#include "engine/assets/FieldVisitor.h"

void FullStorageNotification::Fields(engine::FieldVisitor& v) {
  v.Field("_storage", _storage);
  v.Field("_notificationWindow", _notificationWindow);
}
