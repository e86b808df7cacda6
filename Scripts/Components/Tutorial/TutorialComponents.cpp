#include "Scripts/Components/Tutorial/TutorialComponents.h"

#include "Scripts/Components/Tutorial/TutorialGuide.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterTutorialComponents(engine::ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, TutorialGuide);
}
