/*
 * Registers the cell's one object reference as a named field.
 */
#include "Scripts/Components/Storage/StorageCell.h"

#include "engine/assets/FieldVisitor.h"

void StorageCell::Fields(engine::FieldVisitor& v) {
  v.Field("InactiveView", InactiveView);
}
