/*
 * Presents a resource amount's two members to a field visitor by name.
 */
#include "Scripts/Interfaces/PlayerResourceType.h"

#include "engine/assets/FieldVisitor.h"

void PlayerResourceType::Fields(engine::FieldVisitor& v) {
  v.Field("Type", Type);
  v.Field("Count", Count);
}
