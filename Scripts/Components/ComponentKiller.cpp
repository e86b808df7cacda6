/*
 * Goes from each listed component to its scene object and destroys that, so the object's other
 * components go too.
 */
#include "Scripts/Components/ComponentKiller.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Scene.h"

void ComponentKiller::Fields(engine::FieldVisitor& v) {
  v.Field("ComponentsToKillList", ComponentsToKillList);
}

void ComponentKiller::Kill() {
  for (const engine::Ref<engine::Component>& component : ComponentsToKillList)
    if (component) GetSceneObject().GetScene().Destroy(component->GetSceneObject());
}
