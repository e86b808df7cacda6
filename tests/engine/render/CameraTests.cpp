/*
 * Checks how Camera maps world points to screen pixels and back, and which camera Main picks. Each
 * test gets its own headless Engine from the fixture and adds cameras to its scene. Screen points
 * have their origin at the bottom left, and their z is the distance in front of the camera in
 * world units.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace {

using engine::Camera;
using engine::Engine;
using engine::Projection;
using engine::SceneObject;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what << " x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what << " y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what << " z";
}

// The headless screen is 1080x1920, so the aspect is 0.5625.
class CameraTest : public ::testing::Test {
 protected:
  // The scene owns the camera, so the reference is good only until its object is destroyed. A new
  // camera sits at the origin looking along +z and is not marked main.
  Camera& AddCamera(const std::string& name = "camera") {
    return engine.GetScene().CreateObject(name).AddComponent<Camera>();
  }
  Engine engine;
};

TEST_F(CameraTest, ProjectsKnownPointsToPixels) {
  Camera& camera = AddCamera();
  camera.SetFieldOfView(90.0f);
  // At distance 10 a 90 degree view spans 20 units high and 11.25 wide.
  ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {540, 960, 10}, 1e-3f, "centre");
  ExpectNear(camera.WorldToScreenPoint({5.625f, 10, 10}), {1080, 1920, 10}, 1e-2f, "corner");
  // At distance 5 the view reaches 5 units down and 5 * 0.5625 = 2.8125 to the left, which is
  // pixel (0, 0).
  ExpectNear(camera.WorldToScreenPoint({-2.8125f, -5, 5}), {0, 0, 5}, 1e-2f, "other corner");
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -5}).z, 0.0f) << "behind";

  camera.SetProjection(Projection::Orthographic);
  // The size is half the view's height: 5 units up is the top edge, and 5 * 0.5625 = 2.8125 is the
  // right edge at any distance.
  camera.SetOrthographicSize(5.0f);
  ExpectNear(camera.WorldToScreenPoint({2.8125f, 5, 3}), {1080, 1920, 3}, 1e-2f, "orthographic");
  ExpectNear(camera.WorldToScreenPoint({2.8125f, 5, 300}), {1080, 1920, 300}, 1e-2f,
             "orthographic, far away");
}

TEST_F(CameraTest, ScreenPointsGoBackToTheWorldPointsTheyCameFrom) {
  Camera& camera = AddCamera();
  camera.GetTransform().SetPosition({3, 4, -10});
  camera.GetTransform().SetEulerAngles({20, 30, 0});
  const glm::vec3 points[] = {{3, 4, 5}, {-2, 1, 7}, {8, -3, 20}, {3.5f, 4.2f, -9}};
  for (Projection projection : {Projection::Perspective, Projection::Orthographic}) {
    camera.SetProjection(projection);
    for (glm::vec3 p : points) {
      const glm::vec3 screen = camera.WorldToScreenPoint(p);
      const std::string what = (projection == Projection::Perspective ? "perspective " : "ortho ");
      ExpectNear(camera.ScreenToWorldPoint(screen), p, 1e-3f, what + "round trip");

      // The ray under the screen point passes through the world point.
      const engine::Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
      const glm::vec3 toPoint = p - ray.origin;
      // Taking away the part of toPoint along the ray leaves the part at right angles to it, whose
      // length is the point's distance from the ray. This needs a direction of unit length, which
      // is checked below.
      const glm::vec3 offRay = toPoint - ray.direction * glm::dot(toPoint, ray.direction);
      EXPECT_NEAR(glm::length(offRay), 0.0f, 1e-3f) << what << "ray";
      EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f) << what << "ray";
      EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin).z, camera.NearClipPlane(), 1e-4f)
          << what << "ray starts on the near plane";
    }
  }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraMarkedMain) {
  AddCamera("never main");
  Camera& first = AddCamera("first");
  Camera& second = AddCamera("second");
  EXPECT_EQ(Camera::Main(), nullptr);
  first.SetMain(true);
  second.SetMain(true);
  EXPECT_EQ(Camera::Main(), &first);

  // Order goes by when a camera was last enabled, not by when it was created or marked, so
  // switching the first off and on puts it behind the second.
  first.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &second);
  first.SetEnabled(true);
  EXPECT_EQ(Camera::Main(), &second) << "enabled after the second";

  second.GetSceneObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), &first);
  // The second camera is still inactive, so no marked one is left. The unmarked camera is enabled
  // but does not step in.
  engine.GetScene().Destroy(first.GetSceneObject());
  engine.RunFrames(1);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
