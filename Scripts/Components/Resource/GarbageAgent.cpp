/*
 * Ties a piece to the one under it by a subscription that Init replaces and destruction releases.
 */
#include "Scripts/Components/Resource/GarbageAgent.h"

#include "engine/core/Scene.h"

void GarbageAgent::Init(GarbageAgent& agent) {
  Unsubscribe();
  _agentUnder = &agent;
  _underSubscription = agent.OnChange.Add([] {});
}

void GarbageAgent::Destroy() {
  Unsubscribe();
  GetSceneObject().GetScene().Destroy(GetSceneObject());
}

void GarbageAgent::OnDestroy() {
  Unsubscribe();
}

// Resets both fields, so the repeat call from OnDestroy after Destroy removes nothing twice.
void GarbageAgent::Unsubscribe() {
  if (_agentUnder) _agentUnder->OnChange.Remove(_underSubscription);
  _agentUnder.Reset();
  _underSubscription = 0;
}
