/*
 * Steps the tutorial finger through quarter-second frames and compares its position, scale, alphas
 * and trail with values worked out by hand. A test sets the hint up through GempWrapper or with
 * GEMP messages, then counts frames: delay, fade in, press, move, release and fade out take two
 * frames each, and one more frame restarts the cycle. A full drag pass is therefore 13 frames, and
 * the frame numbers in the tests follow from that sum. The trail is measured in the interface
 * batches built for rendering, so a wrong fill is caught even when the component's fields look
 * right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Interfaces/Messages/TutorialMessages.h"
#include "Scripts/Manager/TutorialFingerHintManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/Utils/GempWrapper.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawBuilder.h"
#include "support/GameFixture.h"

namespace {

using GEMP::Entity;
using GEMP::Events;

// Everything a player sees of the finger in one frame.
struct Pose {
  glm::vec2 position;
  float scale;
  float hand;
  float ripple;
  float rippleScale;
  // The share of the trail's length drawn, and its alpha; nothing drawn reads as 0, 0.
  float trailLength;
  float trailAlpha;
};

struct DrawnTrail {
  float length = 0.0f;
  float alpha = 0.0f;
};

// A quarter is exact in binary, and so are the halves it adds up to at speed 2. Phases therefore
// end exactly on 1, and some tests can compare positions with EXPECT_EQ.
constexpr float kDt = 0.25f;
constexpr float kTolerance = 1e-4f;
// Two elements on a 1000 x 2000 screen, 400 pixels apart.
constexpr glm::vec2 kLeft{300.0f, 1000.0f};
constexpr glm::vec2 kRight{700.0f, 1000.0f};
// Where the finger is after one of the two move frames: 300 + 0.5 * 400 = 500.
constexpr glm::vec2 kMiddle{500.0f, 1000.0f};

class FingerHintTest : public GameFixture {
 protected:
  // Builds the two targets and the finger before each test. The offsets -200 and 200 count from
  // the centre of the 1000-wide canvas, which gives x = 300 and 700, and the CustomId values 1 and
  // 2 are what the tests use to name the elements.
  FingerHintTest() {
    engine::Screen::Current().SetSize(1000, 2000);
    Load(R"({"name": "Screen", "components": [{"type": "Canvas"}], "children": [
      {"name": "Left", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [-200, 0]}},
        {"type": "GEMPUIEntity", "fields": {"Entity": "UIResourceElement",
         "CustomData": {"CustomId": 1}, "ManualStart": false}}]},
      {"name": "Right", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [200, 0]}},
        {"type": "GEMPUIEntity", "fields": {"Entity": "UIResourceElement",
         "CustomData": {"CustomId": 2}, "ManualStart": false}}]}]})");
    engine::SceneObject* root = Templates().Instantiate("TutorialManager");
    // A constructor cannot use ASSERT, so the exception is what stops the test before the null
    // root is used.
    if (!root) throw LoadFailed("the TutorialManager template did not load");
    // The hint component sits on the template's first child, and that child is the object switched
    // on and off.
    finger_ = &root->GetTransform().GetChild(0)->GetSceneObject();
    hint_ = finger_->GetComponent<TutorialFingerHintManager>();
    // Every phase takes two frames of kDt; the pattern a quarter cycle per frame.
    hint_->DelayAnimationSpeed = 2.0f;
    hint_->FadeOutAnimatioSpeed = 2.0f;
    hint_->ClickAnimationSpeed = 2.0f;
    hint_->MoveAnimationSpeed = 2.0f;
    hint_->ReleaseAnimationSpeed = 2.0f;
    hint_->TrailAnimationSpeed = 1.0f;
    // Below 1, so that the ceiling shows: at full length the alpha reads 0.6, while at half length
    // it is still 0.5.
    hint_->TrailMaxAlphaValue = 0.6f;
    hint_->InfinitySpeed = 1.0f;
    // One cycle at a quarter per frame makes the pattern at the end last four frames.
    hint_->InfinityRepeatCount = 1;
  }

  void Frame(int frames = 1) { Step(frames, kDt); }

  glm::vec2 Position() const { return glm::vec2(finger_->GetTransform().Position()); }
  // The trail as the interface draws it this frame, measured in the trail's own rectangle: what
  // shows must start at the finger's end.
  DrawnTrail Drawn() const {
    // Builds the interface afresh from the current state, so a test can measure the trail right
    // after a message, without stepping a frame.
    engine::RenderFrame frame;
    engine::UiDrawBuilder::Append(frame);
    const engine::Image& trail = *hint_->TrailImage;
    const engine::Rect rect = trail.GetComponent<engine::RectTransform>()->GetRect();
    // Undoes the trail's position, rotation and scale, so its length can be read along local x
    // whichever way it is aimed.
    const glm::mat4 toLocal = glm::inverse(trail.GetTransform().LocalToWorldMatrix());
    const std::shared_ptr<const engine::ImageAsset> sprite = trail.GetSprite();
    DrawnTrail drawn;
    for (const engine::UiBatch& batch : frame.ui) {
      // Batches are recognised by the trail's sprite. If none uses it, the zeros in drawn stay and
      // stand for no visible trail.
      if (batch.texture.asset != sprite) continue;
      float low = std::numeric_limits<float>::max();
      float high = std::numeric_limits<float>::lowest();
      for (const engine::UiVertex& vertex : batch.vertices) {
        const float x = (toLocal * glm::vec4(vertex.position, 1.0f)).x;
        low = std::min(low, x);
        high = std::max(high, x);
        drawn.alpha = vertex.color.a;
      }
      EXPECT_NEAR(low, rect.min.x, 1e-2f) << "the trail shows from the finger's end";
      // The drawn share of the full rectangle: vertices spanning 200 units of a 400-wide rectangle
      // give 0.5.
      drawn.length = (high - low) / rect.size.x;
    }
    return drawn;
  }
  // Tells whether the trail object is switched on, not whether something of it is drawn: during
  // the delay of a drag it is active while Drawn() still gives length 0.
  bool TrailShown() const { return hint_->TrailImage->GetSceneObject().ActiveSelf(); }
  Pose Seen() const {
    return {Position(),
            finger_->GetTransform().LocalScale().x,
            hint_->HandImage->GetColor().a,
            hint_->ClickImage->GetColor().a,
            hint_->ClickImage->GetTransform().LocalScale().x,
            Drawn().length,
            Drawn().alpha};
  }

  // Steps one frame per row and compares what is seen.
  void ExpectTrace(const std::vector<Pose>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
      // The step comes before the comparison, so the first row is the state after one frame. A
      // later call goes on from where the last one stopped.
      Frame();
      const Pose seen = Seen();
      const Pose& want = rows[i];
      SCOPED_TRACE("frame " + std::to_string(i + 1));
      EXPECT_NEAR(seen.position.x, want.position.x, kTolerance);
      EXPECT_NEAR(seen.position.y, want.position.y, kTolerance);
      EXPECT_NEAR(seen.scale, want.scale, kTolerance);
      EXPECT_NEAR(seen.hand, want.hand, kTolerance);
      EXPECT_NEAR(seen.ripple, want.ripple, kTolerance);
      EXPECT_NEAR(seen.rippleScale, want.rippleScale, kTolerance);
      EXPECT_NEAR(seen.trailLength, want.trailLength, kTolerance);
      EXPECT_NEAR(seen.trailAlpha, want.trailAlpha, kTolerance);
    }
  }

  // The listeners get a pointer to the by-value parameter, which lives only until this call
  // returns.
  static void Emit(TutorialHintInfinityPattern_Message message) {
    GEMP::Emit(Events::TutorialHintInfinityPattern, &message);
  }
  static void EmitPosition(Events event, glm::vec2 position) {
    BoxedVector3 boxed(glm::vec3(position, 0.0f));
    GEMP::Emit(event, &boxed);
  }

  engine::SceneObject* finger_ = nullptr;
  TutorialFingerHintManager* hint_ = nullptr;
};

TEST_F(FingerHintTest, DragBetweenElementsPressesMovesReleasesAndLoops) {
  EXPECT_FALSE(finger_->ActiveSelf()) << "hidden until a hint is switched on";
  GempWrapper::MoveTutorialFinger(Entity::UIResourceElement, 1, Entity::UIResourceElement, 2, true);
  EXPECT_TRUE(finger_->ActiveSelf());
  EXPECT_TRUE(TrailShown());
  // position, finger scale, hand, ripple, ripple scale, trail length, trail alpha
  ExpectTrace({
      {kLeft, 1, 0, 0, 1, 0, 0},              // delay
      {kLeft, 1, 0, 0, 1, 0, 0},              //
      {kLeft, 1, 0.5f, 0, 1, 0, 0},           // fade in
      {kLeft, 1, 1, 0, 1, 0, 0},              //
      {kLeft, 0.875f, 1, 0.75f, 1, 0, 0},     // press
      {kLeft, 0.75f, 1, 0, 2, 0, 0},          //
      {kMiddle, 0.75f, 1, 0, 2, 0.5f, 0.5f},  // move
      {kRight, 0.75f, 1, 0, 2, 1, 0.6f},      // alpha held at its ceiling
      {kRight, 0.875f, 1, 0, 2, 0.5f, 0.5f},  // release
      {kRight, 1, 1, 0, 2, 0, 0},             //
      {kRight, 1, 0.5f, 0, 2, 0, 0},          // fade out
      {kRight, 1, 0, 0, 2, 0, 0},             //
      {kRight, 1, 0, 0, 2, 0, 0},             // phases restart
      {kLeft, 1, 0, 0, 2, 0, 0},              // delay again
  });
}

// Without the two press and two release frames a pass takes 9 frames, so the tenth row is back at
// the start. The trail has no release to shrink in and shrinks during the fade out instead.
TEST_F(FingerHintTest, MoveWithoutDragNeitherPressesNorReleasesAndFadesTheTrail) {
  GempWrapper::MoveTutorialFinger(Entity::UIResourceElement, 1, Entity::UIResourceElement, 2,
                                  false);
  ExpectTrace({
      {kLeft, 1, 0, 0, 1, 0, 0},
      {kLeft, 1, 0, 0, 1, 0, 0},
      {kLeft, 1, 0.5f, 0, 1, 0, 0},
      {kLeft, 1, 1, 0, 1, 0, 0},
      {kMiddle, 1, 1, 0, 1, 0.5f, 0.5f},
      {kRight, 1, 1, 0, 1, 1, 0.6f},
      {kRight, 1, 0.5f, 0, 1, 0.5f, 0.5f},
      {kRight, 1, 0, 0, 1, 0, 0},
      {kRight, 1, 0, 0, 1, 0, 0},
      {kLeft, 1, 0, 0, 1, 0, 0},
  });
}

// The facade points a hold or a click at one element, so start and end coincide: the trail has
// no length to be measured by and must stay a number.
TEST_F(FingerHintTest, HoldAndClickOnOneElementStayPutWithoutATrail) {
  for (bool click : {false, true}) {
    SCOPED_TRACE(click ? "click" : "hold");
    if (click)
      GempWrapper::ClickTutorialFinger(Entity::UIResourceElement, 2);
    else
      GempWrapper::HoldTutorialFinger(Entity::UIResourceElement, 2);
    EXPECT_FALSE(TrailShown());
    float smallest = 1.0f;
    // Thirteen frames are one full pass with its restart frame, so the finger has both pressed and
    // released by the end.
    for (int frame = 0; frame < 13; ++frame) {
      Frame();
      EXPECT_NEAR(glm::length(Position() - kRight), 0.0f, kTolerance);
      // NaN fails no ordering test in a helpful way, so it is looked for directly, in the fill as
      // well as in the alpha.
      EXPECT_FALSE(std::isnan(hint_->TrailImage->FillAmount()) ||
                   std::isnan(hint_->TrailImage->GetColor().a));
      smallest = std::min(smallest, Seen().scale);
    }
    EXPECT_NEAR(smallest, 0.75f, kTolerance) << "it pressed";
    EXPECT_NEAR(Seen().scale, 1.0f, kTolerance) << "and released";
  }
}

TEST_F(FingerHintTest, ClickJumpsToTheEndInOneFrame) {
  // The ends are set by separate events here because the facade's click uses one element for both,
  // and a jump could not be seen.
  EmitPosition(Events::SetTutorialHintStartPosition, kLeft);
  EmitPosition(Events::SetTutorialHintEndPosition, kRight);
  GEMP::Emit(StartTutorialHintAnimation_Message(true, false, true));
  GEMP::Emit(TutorialHintSetActive_Message(true));
  EXPECT_FALSE(TrailShown());
  // Two frames each of delay, fade in and press. The seventh frame would reach only the middle in
  // an ordinary move, but a click arrives at the end.
  Frame(6);
  EXPECT_EQ(Position(), kLeft) << "pressed at the start";
  Frame();
  EXPECT_EQ(Position(), kRight);
  EXPECT_NEAR(Seen().scale, 0.75f, kTolerance) << "still pressed on arrival";
}

TEST_F(FingerHintTest, SwitchingOnRestartsTheCycleAndSwitchingOffStopsIt) {
  GempWrapper::MoveTutorialFinger(Entity::UIResourceElement, 1, Entity::UIResourceElement, 2, true);
  // Six frames lead up to the move and the seventh covers half of it, so the finger is stopped in
  // mid-phase.
  Frame(7);
  ASSERT_EQ(Position(), kMiddle);

  GEMP::Emit(TutorialHintSetActive_Message(false));
  EXPECT_FALSE(finger_->ActiveSelf());
  Frame(3);
  EXPECT_EQ(Position(), kMiddle) << "a hidden finger does not move";

  GEMP::Emit(TutorialHintSetActive_Message(true));
  EXPECT_EQ(Drawn().length, 0.0f) << "switching on hides the trail";
  // The rows start with the delay at the left element, not with the second half of the move. The
  // ripple scale of 2 is left over from the earlier press, which a restart does not reset.
  ExpectTrace({{kLeft, 1, 0, 0, 2, 0, 0}, {kLeft, 1, 0, 0, 2, 0, 0}, {kLeft, 1, 0.5f, 0, 2, 0, 0}});
}

// The trail image points along +x; it must lie from the finger back to where it came from.
TEST_F(FingerHintTest, TrailIsAimedBackTowardsTheStart) {
  const glm::vec2 centre{500.0f, 1000.0f};
  // The four axis directions and one slanted one, so that a wrong sign or swapped axes cannot
  // pass. For direction (0, 1) the end is (500, 1300), and the trail's +x axis has to come out as
  // (0, -1).
  for (glm::vec2 direction : {glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(-1, 0), glm::vec2(0, -1),
                              glm::normalize(glm::vec2(1, -2))}) {
    SCOPED_TRACE(std::to_string(direction.x) + ", " + std::to_string(direction.y));
    const glm::vec2 end = centre + direction * 300.0f;
    // The third flag says whether the points are in the world, the fourth whether the move is a
    // drag. Position and aim are set while the message is handled, so no frame is stepped before
    // the checks.
    GEMP::Emit(
        TutorialHintSetMovePosition_Message(glm::vec3(centre, 0), glm::vec3(end, 0), false, true));
    EXPECT_EQ(Position(), centre) << "the finger waits at the start";
    const glm::vec3 axis = hint_->TrailImage->GetTransform().LocalRotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(axis.x, -direction.x, kTolerance);
    EXPECT_NEAR(axis.y, -direction.y, kTolerance);
  }
}

TEST_F(FingerHintTest, WorldPointsArePlacedByTheMainCamera) {
  const glm::vec3 start{0, 0, 10}, end{2, 1, 10};
  GEMP::Emit(TutorialHintSetMovePosition_Message(start, end, true, false));
  EXPECT_TRUE(Log().Contains("no main camera")) << "without a camera the points are refused";

  engine::SceneObject& eye = Load(R"({"name": "Eye", "components": [
      {"type": "Camera", "fields": {"isMain": true}}]})");
  const auto* camera = eye.GetComponent<engine::Camera>();
  // The refused message has to be sent again, now that there is a camera to project the points.
  GEMP::Emit(TutorialHintSetMovePosition_Message(start, end, true, false));
  GEMP::Emit(TutorialHintSetActive_Message(true));
  EXPECT_EQ(Position(), glm::vec2(camera->WorldToScreenPoint(start)));
  // Two frames each of delay, fade in and move.
  Frame(6);
  EXPECT_NEAR(glm::length(Position() - glm::vec2(camera->WorldToScreenPoint(end))), 0.0f, 1e-3f)
      << "a move without drag skips the press";
}

// The sign is a closed curve: x goes out and back once per cycle while y swings twice, reaching
// +30 at 0.125 and 0.625. At an eighth of a cycle x is 30, half its reach, where a sine would give
// about 42.4, so the expected values rule a plain sine out.
TEST_F(FingerHintTest, InfinitySignOffsets) {
  struct Case {
    float step;
    glm::vec2 offset;
  };
  const float x = 60.0f, y = 30.0f;
  for (const Case& c : std::vector<Case>{{0.0f, {0, 0}},
                                         {0.125f, {0.5f * x, y}},
                                         {0.25f, {x, 0}},
                                         {0.375f, {0.5f * x, -y}},
                                         {0.5f, {0, 0}},
                                         {0.625f, {-0.5f * x, y}},
                                         {0.75f, {-x, 0}},
                                         {0.875f, {-0.5f * x, -y}},
                                         {1.0f, {0, 0}}}) {
    const glm::vec3 offset = TutorialFingerHintManager::InfinityOffset(c.step, x, y);
    EXPECT_NEAR(offset.x, c.offset.x, kTolerance) << c.step;
    EXPECT_NEAR(offset.y, c.offset.y, kTolerance) << c.step;
    EXPECT_EQ(offset.z, 0.0f);
  }
}

TEST_F(FingerHintTest, PatternAtTheStartReplacesThePhasesForAsLongAsItIsSet) {
  GempWrapper::MoveTutorialFinger(Entity::UIResourceElement, 1, Entity::UIResourceElement, 2, true);
  Emit(TutorialHintInfinityPattern_Message(true, false));
  for (int frame = 0; frame < 12; ++frame) {
    Frame();
    // The first frame shows step 0, and the steps 0, 0.25, 0.5 and 0.75 then repeat. Twelve frames
    // make three cycles, so the repeat count of 1 does not limit the pattern at the start.
    const float step = 0.25f * static_cast<float>(frame % 4);
    const glm::vec2 want = kLeft + glm::vec2(TutorialFingerHintManager::InfinityOffset(
                                       step, hint_->InfinityXScale, hint_->InfinityYScale));
    EXPECT_NEAR(glm::length(Position() - want), 0.0f, kTolerance) << "frame " << frame + 1;
    EXPECT_EQ(Seen().hand, 1.0f);
  }
  Emit(TutorialHintInfinityPattern_Message(false, false));
  // Two frames of delay and half of the fade in, which puts the hand at 0.5.
  Frame(3);
  EXPECT_EQ(Seen().hand, 0.5f) << "the phases pick up from the delay";
}

TEST_F(FingerHintTest, PatternAtTheEndRunsItsCyclesOnceUntilItIsAskedForAgain) {
  const glm::vec2 sideways{hint_->InfinityXScale, 0.0f};
  GempWrapper::MoveTutorialFinger(Entity::UIResourceElement, 1, Entity::UIResourceElement, 2, true);
  Emit(TutorialHintInfinityPattern_Message(false, true));
  Frame(8);
  ASSERT_EQ(Position(), kRight) << "moved";
  // Frame 9 traces step 0, at the element itself, and frame 10 traces step 0.25, the full reach to
  // the right.
  Frame(2);
  EXPECT_NEAR(glm::length(Position() - (kRight + sideways)), 0.0f, kTolerance) << "tracing";
  // Frames 11 and 12 finish the cycle, and frame 13 is the first half of the release: 0.75 + 0.125
  // = 0.875.
  Frame(3);
  EXPECT_NEAR(Seen().scale, 0.875f, kTolerance) << "one cycle, then the release";

  // From frame 14 to 26: one release frame, two of fade out, the restart, eight up to the end of
  // the move, and the first half of the release. Had the pattern run again, the scale would still
  // be 0.75 here.
  Frame(13);
  EXPECT_EQ(Position(), kRight);
  EXPECT_NEAR(Seen().scale, 0.875f, kTolerance) << "the next pass releases at once";

  Emit(TutorialHintInfinityPattern_Message(false, true));
  // Switching on restarts the cycle, so the same ten frames as in the first pass lead to the same
  // point of the pattern.
  GEMP::Emit(TutorialHintSetActive_Message(true));
  Frame(10);
  EXPECT_NEAR(glm::length(Position() - (kRight + sideways)), 0.0f, kTolerance)
      << "asked again, it traces again";
}

}  // namespace
