/*
 * Lists each light in EnabledInstances while it is enabled, which is where Active() finds the
 * first, and converts its fields and transform into a RenderLight.
 */
#include "engine/render/Light.h"

#include <glm/geometric.hpp>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/EnabledInstances.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFrame.h"

namespace engine {

namespace {

glm::vec3 Rgb(const Color& c) {
  return {c.r, c.g, c.b};
}

}  // namespace

// The list holds plain pointers, so a destroyed light must not stay in it.
Light::~Light() {
  EnabledInstances<Light>::Remove(this);
}

Light* Light::Active() {
  return EnabledInstances<Light>::First();
}

void Light::Fields(FieldVisitor& v) {
  v.Field("color", color_);
  v.Field("intensity", intensity_);
  v.Field("ambient", ambient_);
  v.Field("shadows", shadows_);
}

// The direction is scaled to unit length, and both colours lose their alpha.
RenderLight Light::ToRenderLight() const {
  return RenderLight{glm::normalize(GetTransform().Forward()), Rgb(color_), intensity_,
                     Rgb(ambient_), shadows_};
}

void Light::OnEnable() {
  EnabledInstances<Light>::Add(this);
}

void Light::OnDisable() {
  EnabledInstances<Light>::Remove(this);
}

}  // namespace engine
