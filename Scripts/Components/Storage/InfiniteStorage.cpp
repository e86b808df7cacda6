/*
 * Adds the optional capacity to the fields StorageBase binds.
 */
#include "Scripts/Components/Storage/InfiniteStorage.h"

#include "engine/assets/FieldVisitor.h"

void InfiniteStorage::Fields(engine::FieldVisitor& v) {
  StorageBase::Fields(v);
  v.Field("MaxСapacity", MaxСapacity);
}
