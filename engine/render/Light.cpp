#include "engine/render/Light.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFrame.h"

namespace engine {

namespace {

std::vector<Light*>& EnabledLights() {
  static std::vector<Light*> lights;
  return lights;
}

glm::vec3 Rgb(const Color& c) {
  return {c.r, c.g, c.b};
}

}  // namespace

Light::~Light() {
  std::erase(EnabledLights(), this);
}

Light* Light::Active() {
  return EnabledLights().empty() ? nullptr : EnabledLights().front();
}

void Light::Fields(FieldVisitor& v) {
  v.Field("color", color_);
  v.Field("intensity", intensity_);
  v.Field("ambient", ambient_);
  v.Field("shadows", shadows_);
}

RenderLight Light::ToRenderLight() const {
  return RenderLight{glm::normalize(GetTransform().Forward()), Rgb(color_), intensity_,
                     Rgb(ambient_), shadows_};
}

void Light::OnEnable() {
  EnabledLights().push_back(this);
}

void Light::OnDisable() {
  std::erase(EnabledLights(), this);
}

}  // namespace engine
