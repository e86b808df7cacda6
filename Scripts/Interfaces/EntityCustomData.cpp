/*
 * Shows the custom id to a field visitor under "CustomId".
 */
#include "Scripts/Interfaces/EntityCustomData.h"

#include "engine/assets/FieldVisitor.h"

void EntityCustomData::Fields(engine::FieldVisitor& v) {
  v.Field("CustomId", CustomId);
}
