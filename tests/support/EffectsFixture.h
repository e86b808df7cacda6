#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSystem.h"
#include "support/SceneFixture.h"

// A scene with a main camera at the origin looking along +z, and helpers to read what the
// effects hand to the renderer.
class EffectsFixture : public SceneFixture {
 protected:
  EffectsFixture() {
    camera_ = Load(R"({"name": "Camera", "components": [
        {"type": "Camera", "fields": {"isMain": true}}]})")
                  .GetComponent<engine::Camera>();
  }

  engine::Camera& MainCamera() const { return *camera_; }
  const engine::RenderFrame& BuildFrame() {
    return Engine().Service<engine::RenderSystem>().BuildFrame();
  }

  // Every triangle of the geometry, projected by the main camera, winds counter-clockwise on
  // screen (the side the renderer treats as the front).
  ::testing::AssertionResult FacesTheCamera(const engine::WorldGeometry& geometry) const {
    for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
      glm::vec2 corner[3];
      for (size_t k = 0; k < 3; ++k)
        corner[k] = glm::vec2(
            camera_->WorldToScreenPoint(geometry.vertices[geometry.indices[i + k]].position));
      const glm::vec2 a = corner[1] - corner[0], b = corner[2] - corner[0];
      const float twiceArea = a.x * b.y - a.y * b.x;
      if (!(twiceArea > 0.0f))
        return ::testing::AssertionFailure()
               << "triangle " << i / 3 << " has screen area " << twiceArea / 2;
    }
    return ::testing::AssertionSuccess();
  }

  // The centre of quad `q` (four vertices each).
  static glm::vec3 QuadCentre(const engine::WorldGeometry& geometry, size_t q) {
    glm::vec3 sum(0.0f);
    for (size_t k = 0; k < 4; ++k) sum += geometry.vertices[4 * q + k].position;
    return sum / 4.0f;
  }

  // Seconds of game time in frames of 1/60 s.
  void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60.0f))); }

 private:
  engine::Camera* camera_ = nullptr;
};

inline ::testing::AssertionResult NearPoint(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec3(tolerance))))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}
