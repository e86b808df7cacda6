#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

// An upright capsule moved by code: Move slides it along the solid colliders it meets instead of
// passing through them. It is itself a solid collider and a moving one, with or without a
// Rigidbody (triggers see it). Gravity is the caller's: grounded means the last move pressed onto a
// surface no steeper than the slope limit.
class CharacterController : public Collider {
 public:
  CharacterController() = default;

  void Fields(FieldVisitor& v) override;

  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  // Degrees from the horizontal; steeper surfaces act as walls.
  float SlopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
  // Ledges up to this height are climbed while walking.
  float StepOffset() const { return stepOffset_; }
  void SetStepOffset(float height) { stepOffset_ = height; }
  // The gap kept between the capsule and what it touches.
  float SkinWidth() const { return skinWidth_; }
  void SetSkinWidth(float width) { skinWidth_ = width; }

  // Moves the object by motion, stopping at and sliding along solid colliders. Does nothing
  // while the controller is not active and enabled.
  void Move(glm::vec3 motion);
  // The displacement of the last move over the step it happened in.
  glm::vec3 Velocity() const { return velocity_; }
  // When solid colliders stand where the capsule is (a building went up around it), moves it to
  // the nearest free place beside them at the same height, with ground under it. True if moved.
  bool PushOutOfSolids();
  bool IsGrounded() const { return grounded_; }

 protected:
  // Sized by its own fields alone, whatever the object's scale.
  std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const override;
  bool KeepsUpright() const override { return true; }
  bool MovesByItself() const override { return true; }

 private:
  static constexpr int kSlideIterations = 4;
  // Sunk deeper than this into a solid, the capsule is inside it rather than touching it.
  static constexpr float kStuckDepth = 0.1f;
  // The places tried around a stuck capsule: rings this far apart, out to kPushOutReach.
  static constexpr float kPushOutStep = 0.25f;
  static constexpr float kPushOutReach = 8.0f;
  static constexpr int kPushOutDirections = 16;

  enum class SlideMode {
    // Walking: steep surfaces are walls, walkable ones lead up.
    Level,
    // Falling or rising: walkable ground stops it, steep surfaces are slid down.
    Vertical,
  };

  struct SlideResult {
    glm::vec3 end{0.0f};
    // Met a surface flat enough to stand on.
    bool grounded = false;
    // Met a surface too steep to walk up.
    bool blocked = false;
    // Where the last contact was, when there was one.
    std::optional<glm::vec3> lastContact;
  };

  glm::vec3 CapsuleCenter() const;
  // Advances the capsule centre along motion, sliding along what it meets.
  SlideResult Slide(glm::vec3 start, glm::vec3 motion, SlideMode mode) const;
  // Up by the step offset, along level, then down again: taken when it gets farther than the
  // plain slide and lands on walkable ground no higher than the step offset.
  SlideResult TryStepUp(glm::vec3 start, glm::vec3 level, const SlideResult& plain) const;
  // Whether the surface just past a ledge's edge, on the way along level, is walkable.
  bool WalkableBeyond(glm::vec3 edge, glm::vec3 level) const;
  // Whether the capsule fits at that centre, clear of solids and over walkable ground.
  bool FreePlace(glm::vec3 centre) const;

  float radius_ = 0.5f;
  float height_ = 2.0f;
  float slopeLimit_ = 45.0f;
  float stepOffset_ = 0.3f;
  float skinWidth_ = 0.08f;
  glm::vec3 velocity_{0.0f};
  bool grounded_ = false;
};

}  // namespace engine
