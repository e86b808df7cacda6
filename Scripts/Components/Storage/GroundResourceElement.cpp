/*
 * Binds the element's resource kind to its scene field.
 */
#include "Scripts/Components/Storage/GroundResourceElement.h"

#include "engine/assets/FieldVisitor.h"

void GroundResourceElement::Fields(engine::FieldVisitor& v) {
  v.Field("_resource", _resource);
}
