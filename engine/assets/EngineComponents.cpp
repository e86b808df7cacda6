/*
 * Registers the engine's own component types in the registry it is given, each under its class
 * name, so that templates can create them by that name.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

// The order of the lines does not matter, as each type has its own name, and a repeated call just
// replaces each factory with an equal one. A type added here must derive from Component and be
// default-constructible, since its factory calls make_unique with no arguments.
void RegisterEngineComponents(ComponentRegistry& registry) {
  // The macro turns the class name into the registered string, so renaming a class also changes
  // the name that templates must use.
  SALTMERE_COMPONENT(registry, Animator);
  SALTMERE_COMPONENT(registry, AudioListener);
  SALTMERE_COMPONENT(registry, AudioSource);
  SALTMERE_COMPONENT(registry, BoxCollider);
  SALTMERE_COMPONENT(registry, Button);
  SALTMERE_COMPONENT(registry, Camera);
  SALTMERE_COMPONENT(registry, CapsuleCollider);
  SALTMERE_COMPONENT(registry, Canvas);
  SALTMERE_COMPONENT(registry, CharacterController);
  SALTMERE_COMPONENT(registry, Image);
  SALTMERE_COMPONENT(registry, RawImage);
  SALTMERE_COMPONENT(registry, RectTransform);
  // The factory makes a plain Renderer, so that class must stay concrete.
  SALTMERE_COMPONENT(registry, Renderer);
  SALTMERE_COMPONENT(registry, MeshRenderer);
  SALTMERE_COMPONENT(registry, Light);
  SALTMERE_COMPONENT(registry, ParticleSystem);
  SALTMERE_COMPONENT(registry, Outline);
  SALTMERE_COMPONENT(registry, ScaleTween);
  SALTMERE_COMPONENT(registry, ScrollRect);
  SALTMERE_COMPONENT(registry, SphereCollider);
  SALTMERE_COMPONENT(registry, SpriteRenderer);
  SALTMERE_COMPONENT(registry, Text);
  SALTMERE_COMPONENT(registry, TrailRenderer);
}

}  // namespace engine
