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

void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator");
  registry.Register<AudioListener>("AudioListener");
  registry.Register<AudioSource>("AudioSource");
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<Button>("Button");
  registry.Register<Camera>("Camera");
  registry.Register<CapsuleCollider>("CapsuleCollider");
  registry.Register<Canvas>("Canvas");
  registry.Register<CharacterController>("CharacterController");
  registry.Register<Image>("Image");
  registry.Register<RawImage>("RawImage");
  registry.Register<RectTransform>("RectTransform");
  registry.Register<Renderer>("Renderer");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<Light>("Light");
  registry.Register<ParticleSystem>("ParticleSystem");
  registry.Register<Outline>("Outline");
  registry.Register<ScaleTween>("ScaleTween");
  registry.Register<ScrollRect>("ScrollRect");
  registry.Register<SphereCollider>("SphereCollider");
  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.Register<Text>("Text");
  registry.Register<TrailRenderer>("TrailRenderer");
}

}  // namespace engine
