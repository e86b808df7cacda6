/*
 * Reads the owner's collider as a field; subclasses decide what is sensed.
 */
#include "Scripts/Components/Character/SensorBase.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/physics/Collider.h"

void SensorBase::Fields(engine::FieldVisitor& v) {
  v.Field("SelfCollider", SelfCollider);
}
