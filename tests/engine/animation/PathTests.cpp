/*
 * Samples paths at fractions from 0 to 1 and checks that a fraction measures travelled length, not
 * point index or curve parameter. Each test builds a path in the fixture's scene, gives it points
 * or Bezier control points, and compares sampled positions with values worked out by hand. The
 * last test instead loads paths from template JSON and reads the captured log for the reason a bad
 * one was refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/epsilon.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "engine/animation/Path.h"
#include "engine/core/Transform.h"
#include "support/SceneFixture.h"

namespace {

using engine::Path;

// The comparison is per component and strict, so x, y and z must each be less than 0.0001 off. A
// NaN component fails it, since no comparison with NaN is true.
MATCHER_P(Near, expected, "") {
  return glm::all(glm::epsilonEqual(arg, expected, 1e-4f));
}

class PathTest : public SceneFixture {
 protected:
  // Adds a new object to the scene on each call, so a case never samples a path that still holds
  // the points of an earlier one.
  Path& MakePath(const std::vector<glm::vec3>& points) {
    Path& path = Scene().CreateObject("Path").AddComponent<Path>();
    path.SetPoints(points);
    return path;
  }
};

TEST_F(PathTest, APolylineIsSampledByTheFractionOfItsLength) {
  struct Case {
    const char* what;
    std::vector<glm::vec3> points;
    float t;
    glm::vec3 expected;
  };
  const std::vector<glm::vec3> line{{0, 0, 0}, {4, 0, 0}};
  // Lengths 1 and 3: a quarter of the way is the corner, not the middle of the first span.
  const std::vector<glm::vec3> bent{{0, 0, 0}, {1, 0, 0}, {1, 3, 0}};
  // A repeated point makes a span of no length, which takes no share of the fractions.
  const std::vector<glm::vec3> repeated{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  // For the bent line of length 4, t = 0.5 means 2 units of travel: 1 to the corner and 1 up the
  // long span, giving (1, 1, 0). The repeated line has length 2, so t = 0.75 is 1.5 units along.
  const Case cases[] = {
      {"midpoint of a straight line", line, 0.5f, {2, 0, 0}},
      {"start", line, 0.0f, {0, 0, 0}},
      {"end", line, 1.0f, {4, 0, 0}},
      {"below 0 clamps to the start", line, -0.5f, {0, 0, 0}},
      {"above 1 clamps to the end", line, 7.0f, {4, 0, 0}},
      {"uneven spans: the corner", bent, 0.25f, {1, 0, 0}},
      {"uneven spans: inside the long one", bent, 0.5f, {1, 1, 0}},
      {"uneven spans: the end", bent, 1.0f, {1, 3, 0}},
      {"repeated point: the middle", repeated, 0.5f, {1, 0, 0}},
      {"repeated point: past it", repeated, 0.75f, {1.5f, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THAT(MakePath(c.points).LocalPointAtFraction(c.t), Near(c.expected));
  }
  EXPECT_FLOAT_EQ(MakePath(bent).Length(), 4.0f);
}

TEST_F(PathTest, PathsWithoutLengthGiveTheirOnePoint) {
  struct Case {
    const char* what;
    std::vector<glm::vec3> points;
    glm::vec3 expected;
  };
  const Case cases[] = {
      {"no points: the object's origin", {}, {0, 0, 0}},
      {"one point", {{1, 2, 3}}, {1, 2, 3}},
      {"every point in one place", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Path& path = MakePath(c.points);
    EXPECT_EQ(path.Length(), 0.0f);
    for (const float t : {0.0f, 0.5f, 1.0f}) {
      const glm::vec3 point = path.LocalPointAtFraction(t);
      EXPECT_FALSE(glm::any(glm::isnan(point)));
      EXPECT_THAT(point, Near(c.expected));
    }
  }
}

// Four control points make a quarter circle to within 0.03 %; its own parameter runs unevenly
// along it (at a quarter of it the curve is 0.4 degrees ahead), so an even pace shows that the
// fraction is of the length.
TEST_F(PathTest, ABezierQuarterCircleIsWalkedAtAnEvenPaceAlongTheTrueArc) {
  const float r = 2.0f;
  // A quarter circle's handles stand 4/3 * tan(22.5 degrees) = 0.5522847 radii from its ends,
  // along the tangents.
  const float k = 0.5522847f * r;
  Path& path = Scene().CreateObject("Arc").AddComponent<Path>();
  ASSERT_TRUE(path.SetBezier({{r, 0, 0}, {r, k, 0}, {k, r, 0}, {0, r, 0}}));
  EXPECT_NEAR(path.Length(), r * std::numbers::pi_v<float> / 2.0f, 1e-3f);
  for (int i = 0; i <= 10; ++i) {
    const float t = static_cast<float>(i) / 10.0f;
    SCOPED_TRACE("t = " + std::to_string(t));
    const glm::vec3 p = path.LocalPointAtFraction(t);
    EXPECT_NEAR(glm::length(p), r, r * 3e-4f);
    // The curve is symmetric, so at 0, 0.5 and 1 its raw parameter gives the right angle too. The
    // steps between are the ones that catch sampling by parameter: at 0.1 it would give about 9.33
    // degrees instead of 9.
    EXPECT_NEAR(glm::degrees(std::atan2(p.y, p.x)), 90.0f * t, 0.05f);
  }
}

TEST_F(PathTest, BezierHandlesBunchedAtOneEndStillGiveAnEvenPace) {
  Path& path = Scene().CreateObject("Line").AddComponent<Path>();
  ASSERT_TRUE(path.SetBezier({{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, {3, 0, 0}}));
  // By its own parameter the middle would be at 0.49.
  EXPECT_NEAR(path.LocalPointAtFraction(0.5f).x, 1.5f, 2e-3f);
  EXPECT_FALSE(path.SetBezier({{0, 0, 0}, {1, 0, 0}})) << "a piece needs two handles and an end";
  EXPECT_THAT(path.LocalPointAtFraction(1.0f), Near(glm::vec3(3, 0, 0))) << "left as it was";
}

TEST_F(PathTest, SamplesAreInWorldSpaceAndFollowTheObject) {
  engine::SceneObject& character = Scene().CreateObject("Character");
  engine::SceneObject& holder = Scene().CreateObject("SwingPath", &character);
  holder.GetTransform().SetLocalPosition({0, 1, 0});
  Path& path = holder.AddComponent<Path>();
  path.SetPoints({{-1, 0, 1}, {1, 0, 1}});
  EXPECT_THAT(path.PointAtFraction(0.0f), Near(glm::vec3(-1, 1, 1)));

  // The parent changes after SetPoints and the points are not set again, so world positions fixed
  // at that time would fail below. The start, (-1, 1, 1) relative to the character, is doubled to
  // (-2, 2, 2), turned to (2, 2, 2) and moved to (12, 2, 2).
  character.GetTransform().SetPosition({10, 0, 0});
  character.GetTransform().SetEulerAngles({0, 90, 0});
  character.GetTransform().SetLocalScale(glm::vec3(2));
  // Turned a quarter to the right, local +z faces world +x; everything twice as far.
  EXPECT_THAT(path.PointAtFraction(0.0f), Near(glm::vec3(12, 2, 2)));
  EXPECT_THAT(path.PointAtFraction(1.0f), Near(glm::vec3(12, 2, -2)));
  EXPECT_THAT(path.PointAtFraction(0.5f), Near(glm::vec3(12, 2, 0)));
}

TEST_F(PathTest, TemplatesGiveAPolylineOrBezierPiecesAndAnythingElseFailsTheLoad) {
  engine::SceneObject& loaded = Load(R"({"name": "P", "components": [
      {"type": "Path", "fields": {"bezier": [[0, 0, 0], [0, 0, 1], [2, 0, 1], [2, 0, 0]]}}]})");
  // The curve is symmetric, so half its length is also its parameter 0.5: x = (3 * 2 + 2) / 8 = 1
  // and z = (3 + 3) / 8 = 0.75.
  EXPECT_THAT(loaded.GetComponent<Path>()->LocalPointAtFraction(0.5f),
              Near(glm::vec3(1, 0, 0.75f)));

  struct Case {
    const char* what;
    const char* fields;
    const char* error;
  };
  const Case cases[] = {
      {"both kinds", R"({"points": [[0, 0, 0], [1, 0, 0]], "bezier": [[0, 0, 0]]})",
       "either \"points\" or \"bezier\""},
      {"a piece short of its end", R"({"bezier": [[0, 0, 0], [1, 0, 0], [2, 0, 0]]})", "not 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TryLoad(std::string(R"({"name": "Bad", "components": [{"type": "Path", "fields": )") +
                      c.fields + "}]}"),
              nullptr);
    // Stops before back() is called on an empty log. The log is not cleared between the cases, so
    // the newest line is the one to check.
    ASSERT_FALSE(Log().lines.empty());
    EXPECT_THAT(Log().lines.back().text, ::testing::HasSubstr(c.error));
    EXPECT_THAT(Log().lines.back().text, ::testing::HasSubstr("Bad"));
  }
}

}  // namespace
