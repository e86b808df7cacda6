/*
 * Enters nine render component types in the registry it is given and keeps no state of its own.
 */
#include "engine/render/RenderComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Silhouette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  SALTMERE_COMPONENT(registry, Camera);
  SALTMERE_COMPONENT(registry, Light);
  SALTMERE_COMPONENT(registry, MeshRenderer);
  SALTMERE_COMPONENT(registry, Outline);
  SALTMERE_COMPONENT(registry, Silhouette);
  SALTMERE_COMPONENT(registry, ParticleSystem);
  // The base class is registered beside its subclasses. Its own Submit is empty, so a plain
  // Renderer can be enabled and still adds nothing to a frame.
  SALTMERE_COMPONENT(registry, Renderer);
  SALTMERE_COMPONENT(registry, SpriteRenderer);
  SALTMERE_COMPONENT(registry, TrailRenderer);
}

}  // namespace engine
