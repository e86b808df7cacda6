/*
 * Hands the bus-driven entity components, for world objects and for the interface, to the engine's
 * component registry, one macro call per class with its header included above. GEMPEntity, the
 * base that holds the address and the bus subscription, has no entry: its constructor is
 * protected, so it exists only as part of a derived class.
 */
#include "Scripts/Entities/Components/EntitiesComponents.h"

#include "Scripts/Entities/Components/GEMPGOEntity.h"
#include "Scripts/Entities/Components/GEMPGOEntityButton.h"
#include "Scripts/Entities/Components/GEMPGOEntityRenderProperty.h"
#include "Scripts/Entities/Components/GEMPGOEntitySprite.h"
#include "Scripts/Entities/Components/GEMPUIEntity.h"
#include "Scripts/Entities/Components/GEMPUIEntityButton.h"
#include "Scripts/Entities/Components/GEMPUIEntityGrid.h"
#include "Scripts/Entities/Components/GEMPUIEntityGridCell.h"
#include "Scripts/Entities/Components/GEMPUIEntityImage.h"
#include "Scripts/Entities/Components/GEMPUIEntityParticleSystem.h"
#include "Scripts/Entities/Components/GEMPUIEntityScrollbar.h"
#include "Scripts/Entities/Components/GEMPUIEntitySimpleGrid.h"
#include "Scripts/Entities/Components/GEMPUIEntitySimpleGridCell.h"
#include "Scripts/Entities/Components/GEMPUIEntitySlider.h"
#include "Scripts/Entities/Components/GEMPUIEntityText.h"
#include "Scripts/Entities/Components/GEMPUIEntityTextResource.h"
#include "Scripts/Entities/Components/GEMPUIScrollEntity.h"
#include "Scripts/Entities/Components/SFXEntity.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterEntitiesComponents(engine::ComponentRegistry& registry) {
  // Registered in its own right although it is also the base of GEMPGOEntityButton and
  // GEMPGOEntitySprite, so an object can use it plain.
  SALTMERE_COMPONENT(registry, GEMPGOEntity);
  SALTMERE_COMPONENT(registry, GEMPGOEntityButton);
  // Derives straight from GEMPEntity despite the shared prefix, so it does not take the camera and
  // position messages that GEMPGOEntity adds.
  SALTMERE_COMPONENT(registry, GEMPGOEntityRenderProperty);
  SALTMERE_COMPONENT(registry, GEMPGOEntitySprite);
  SALTMERE_COMPONENT(registry, GEMPUIEntity);
  SALTMERE_COMPONENT(registry, GEMPUIEntityButton);
  SALTMERE_COMPONENT(registry, GEMPUIEntityGrid);
  SALTMERE_COMPONENT(registry, GEMPUIEntityGridCell);
  SALTMERE_COMPONENT(registry, GEMPUIEntityImage);
  SALTMERE_COMPONENT(registry, GEMPUIEntityParticleSystem);
  SALTMERE_COMPONENT(registry, GEMPUIEntityScrollbar);
  SALTMERE_COMPONENT(registry, GEMPUIEntitySimpleGrid);
  SALTMERE_COMPONENT(registry, GEMPUIEntitySimpleGridCell);
  SALTMERE_COMPONENT(registry, GEMPUIEntitySlider);
  SALTMERE_COMPONENT(registry, GEMPUIEntityText);
  SALTMERE_COMPONENT(registry, GEMPUIEntityTextResource);
  SALTMERE_COMPONENT(registry, GEMPUIScrollEntity);
  SALTMERE_COMPONENT(registry, SFXEntity);
}
