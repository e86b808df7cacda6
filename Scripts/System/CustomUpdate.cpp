/*
 * Each engine callback emits its event synchronously, so the listeners have run when it returns.
 */
#include "Scripts/System/CustomUpdate.h"

#include "Scripts/System/GEMP.h"

void CustomUpdate::OnUpdate() {
  GEMP::Emit(GEMP::Events::Update);
}
void CustomUpdate::OnFixedUpdate() {
  GEMP::Emit(GEMP::Events::FixedUpdate);
}
void CustomUpdate::OnLateUpdate() {
  GEMP::Emit(GEMP::Events::LateUpdate);
}
