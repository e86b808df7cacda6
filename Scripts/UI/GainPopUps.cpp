#include "Scripts/UI/GainPopUps.h"

#include "Scripts/Components/Player/PlayerMediator.h"
#include "Scripts/Interfaces/Messages/ResourceMessages.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void GainPopUps::Fields(engine::FieldVisitor& v) {
  v.Field("Offset", Offset);
}

void GainPopUps::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
}

void GainPopUps::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

// The ledger announces the new count, not the change: the gain is the rise over the count last
// heard. The level's own running count (the transaction) shadows every gain and is left out.
void GainPopUps::I_UpdateResource(Payload* data) {
  const auto* m = As<UpdateResource_Message>(data);
  if (!m || m->Transaction) return;
  int32_t& held = _held[m->Type];
  const int64_t gain = int64_t{m->Count} - held;
  held = m->Count;
  if (!_playing || gain <= 0) return;
  if (const auto at = PlayerPosition())
    GameUtils::CreateResourcePopUp(*at + Offset, m->Type, static_cast<int32_t>(gain));
}

void GainPopUps::I_LoadingComplete(Payload*) {
  _playing = true;
}

void GainPopUps::I_RestartGame(Payload*) {
  _playing = false;
}

std::optional<glm::vec3> GainPopUps::PlayerPosition() const {
  const auto* player = GetSceneObject().GetScene().FindObjectOfType<PlayerMediator>();
  if (!player) return std::nullopt;
  return player->GetTransform().Position();
}
