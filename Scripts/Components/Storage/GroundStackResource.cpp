/*
 * Binds the list of pile elements to its scene field and does nothing more.
 */
#include "Scripts/Components/Storage/GroundStackResource.h"

#include "Scripts/Components/Storage/GroundResourceElement.h"
#include "engine/assets/FieldVisitor.h"

void GroundStackResource::Fields(engine::FieldVisitor& v) {
  v.Field("_groundResourceElementsList", _groundResourceElementsList);
}
