/*
 * Turns the two trigger callbacks into bus messages, each a temporary that carries a pointer to
 * the other collider.
 */
#include "Scripts/Components/Animation/GempCollideScript.h"

#include "Scripts/Interfaces/Messages/CharacterMessages.h"
#include "Scripts/System/GEMP.h"

void GempCollideScript::OnTriggerEnter(engine::Collider& other) {
  GEMP::Emit(CollideWithObject_Message(&other));
}

void GempCollideScript::OnTriggerExit(engine::Collider& other) {
  GEMP::Emit(TriggerExit_Message(&other));
}
