/*
 * Adds the scene-set capacity to the fields StorageBase binds.
 */
#include "Scripts/Components/Storage/GroundStorage.h"

#include "engine/assets/FieldVisitor.h"

void GroundStorage::Fields(engine::FieldVisitor& v) {
  StorageBase::Fields(v);
  v.Field("MaxСapacity", MaxСapacity);
}
