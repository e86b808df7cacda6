/*
 * Registers the storage reference as a named field and does nothing more.
 */
#include "Scripts/Components/Storage/StorageBaseUnlocker.h"

#include "Scripts/Components/Storage/StorageBase.h"
#include "engine/assets/FieldVisitor.h"

void StorageBaseUnlocker::Fields(engine::FieldVisitor& v) {
  v.Field("_lookingStorage", _lookingStorage);
}
