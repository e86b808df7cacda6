/*
 * Forwards one island's OnAppear as a ComingSoon message; since Island raises that event only from
 * its delayed rise, an island set up during loading sends nothing.
 */
#include "Scripts/Components/Island/ComingSoonIslandProgression.h"

#include "Scripts/Components/Island/Island.h"
#include "Scripts/Interfaces/Messages/ProgressionMessages.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

void ComingSoonIslandProgression::Fields(engine::FieldVisitor& v) {
  v.Field("_island", _island);
}

void ComingSoonIslandProgression::OnCreate() {
  Island* island = _island.Get();
  if (!island) {
    LogSystem::LogMissingSetting("ComingSoonIslandProgression", GetSceneObject().Name(), "_island");
    return;
  }
  // The handler captures nothing, so running it touches no member of this component.
  _appearHandler = island->OnAppear.Add([] {
    GEMP::Emit(IslandProgression_Message(IslandProgression_Message::ProgressionType::ComingSoon));
  });
}

void ComingSoonIslandProgression::OnDestroy() {
  if (Island* island = _island.Get()) island->OnAppear.Remove(_appearHandler);
}
