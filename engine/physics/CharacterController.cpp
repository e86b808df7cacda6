/*
 * Turns a requested motion into capsule sweeps against the physics world and writes the place
 * reached back to the object's transform. A move first frees the capsule from solids, slides it
 * level, retries a blocked walk over a ledge, and slides vertically last. The slides and the step
 * attempt are const and work on capsule centres alone, so a failed attempt is dropped with nothing
 * to undo. Only Move and PushOutOfSolids change the transform, the velocity and the grounded flag.
 */
#include "engine/physics/CharacterController.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Shorter lengths count as no motion, which also keeps Slide from dividing by a zero length.
constexpr float kTinyMove = 1.0e-5f;

float LevelLength(glm::vec3 v) {
  return glm::length(glm::vec3(v.x, 0.0f, v.z));
}

}  // namespace

void CharacterController::Fields(FieldVisitor& v) {
  CenterField(v);
  v.Field("radius", radius_);
  v.Field("height", height_);
  v.Field("slopeLimit", slopeLimit_);
  v.Field("stepOffset", stepOffset_);
  v.Field("skinWidth", skinWidth_);
  MarkShapeDirty();
}

void CharacterController::SetRadius(float radius) {
  radius_ = radius;
  MarkShapeDirty();
}

void CharacterController::SetHeight(float height) {
  height_ = height;
  MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(glm::vec3) const {
  return MakeCapsuleShape(radius_, height_);
}

// The offset is added unrotated and unscaled, as the body keeps upright.
glm::vec3 CharacterController::CapsuleCenter() const {
  return GetTransform().Position() + Center();
}

void CharacterController::Move(glm::vec3 motion) {
  if (!IsActiveAndEnabled()) return;
  PushOutOfSolids();
  // Read only after the push-out, which may have moved the transform.
  const glm::vec3 start = CapsuleCenter();
  // Level first, then vertical: gravity pressing onto a rounded edge must not push the capsule
  // back off it.
  const glm::vec3 level(motion.x, 0.0f, motion.z);
  SlideResult across = Slide(start, level, SlideMode::Level);
  // WalkableBeyond normalizes the level motion, so a step is tried only when that has a length.
  if (across.blocked && stepOffset_ > 0.0f && LevelLength(motion) > kTinyMove)
    across = TryStepUp(start, level, across);
  const SlideResult vertical = Slide(across.end, {0.0f, motion.y, 0.0f}, SlideMode::Vertical);
  const glm::vec3 moved = vertical.end - start;
  GetTransform().SetPosition(GetTransform().Position() + moved);
  const float dt = Time::DeltaTime();
  velocity_ = dt > 0.0f ? moved / dt : glm::vec3(0.0f);
  // With no vertical motion the second slide never sweeps, so walkable ground met on the level
  // pass must count too; while rising it does not.
  grounded_ = vertical.grounded || (across.grounded && motion.y <= 0.0f);
}

// Each round sweeps what is left of the motion, stops short of the hit and removes the part
// pointing into the surface. Motion left after the last round is dropped.
CharacterController::SlideResult CharacterController::Slide(glm::vec3 start, glm::vec3 motion,
                                                            SlideMode mode) const {
  PhysicsWorld& world = Engine::Current().Service<PhysicsWorld>();
  // A unit normal's y is the cosine of the slope: at a limit of 45 degrees, 0.707 or more is
  // walkable.
  const float walkable = std::cos(glm::radians(slopeLimit_));
  SlideResult result;
  result.end = start;
  glm::vec3 remaining = motion;
  for (int i = 0; i < kSlideIterations; ++i) {
    const float length = glm::length(remaining);
    if (length < kTinyMove) break;
    const glm::vec3 target = result.end + remaining;
    const auto hit = world.SweepCapsule(radius_, height_, result.end, target, this);
    if (!hit) {
      result.end = target;
      break;
    }
    const glm::vec3 direction = remaining / length;
    // With length 1, a hit at 0.5 and a skin of 0.08, it travels 0.42 and keeps 0.58. The clamp
    // stops a capsule already inside the skin from backing up.
    const float travel = std::max(0.0f, hit->fraction * length - skinWidth_);
    result.end += direction * travel;
    result.lastContact = hit->point;
    remaining -= direction * travel;
    glm::vec3 normal = hit->normal;
    if (normal.y >= walkable) {
      result.grounded = true;
      // Standing: what is left of a fall ends here.
      if (mode == SlideMode::Vertical) break;
      // Walking with the feet a hair above a floor's top onto the next floor's edge: the sweep
      // meets the lip with nothing to slide along, so it counts as a ledge to step onto.
      if (travel <= 0.0f && glm::dot(remaining, normal) >= 0.0f) {
        result.blocked = true;
        break;
      }
    } else {
      result.blocked = true;
      // Walking, a steep slope is a wall: sliding must not carry the capsule up it.
      const glm::vec3 flat(normal.x, 0.0f, normal.z);
      if (mode == SlideMode::Level && normal.y > 0.0f && glm::length(flat) > kTinyMove)
        normal = glm::normalize(flat);
    }
    // On a 30 degree slope with normal (-0.5, 0.866), a level remainder (1, 0) becomes (0.75,
    // 0.433) and so climbs.
    const float into = glm::dot(remaining, normal);
    if (into < 0.0f) remaining -= into * normal;
  }
  return result;
}

CharacterController::SlideResult CharacterController::TryStepUp(glm::vec3 start, glm::vec3 level,
                                                                const SlideResult& plain) const {
  const SlideResult up = Slide(start, {0.0f, stepOffset_, 0.0f}, SlideMode::Vertical);
  const SlideResult across = Slide(up.end, level, SlideMode::Level);
  // A low ceiling can cut the lift short, so the way down is measured from the height really
  // gained.
  const float rise = up.end.y - start.y;
  SlideResult down = Slide(across.end, {0.0f, -(rise + skinWidth_), 0.0f}, SlideMode::Vertical);
  const bool farther = LevelLength(down.end - start) > LevelLength(plain.end - start) + kTinyMove;
  if (!farther || !down.lastContact) return plain;
  // The rounded bottom can rest on an edge well above the feet, so the contact's own height is
  // checked. With feet at 0, a step of 0.3 and a skin of 0.08, contacts up to 0.38 pass.
  const float feet = start.y - height_ * 0.5f;
  if (down.lastContact->y - feet > stepOffset_ + skinWidth_) return plain;
  // Landing on the edge itself reads as steep; the top behind the edge decides.
  if (!down.grounded && !WalkableBeyond(*down.lastContact, level)) return plain;
  down.grounded = true;
  down.blocked = across.blocked;
  return down;
}

bool CharacterController::WalkableBeyond(glm::vec3 edge, glm::vec3 level) const {
  constexpr float kPastEdge = 0.02f;
  constexpr float kProbeHeight = 0.1f;
  // The ray covers 0.1 above the edge to 0.1 below it, so a deeper drop behind the edge finds no
  // top.
  const glm::vec3 from = edge + glm::normalize(level) * kPastEdge + glm::vec3(0, kProbeHeight, 0);
  // The probe may start inside this capsule; rays do not see volumes they start in.
  const auto top =
      Engine::Current().Service<PhysicsWorld>().Raycast(from, {0, -1, 0}, 2.0f * kProbeHeight);
  return top && top->collider != this && top->normal.y >= std::cos(glm::radians(slopeLimit_));
}

bool CharacterController::PushOutOfSolids() {
  if (!IsActiveAndEnabled()) return false;
  PhysicsWorld& world = Engine::Current().Service<PhysicsWorld>();
  const glm::vec3 centre = CapsuleCenter();
  // Shallower contact is left for the slide to handle.
  if (world.CapsuleDepth(radius_, height_, centre, this) <= kStuckDepth) return false;
  // 32 rings of 16 directions, innermost first, so the first free place is the nearest to within a
  // ring's spacing. If none is free, the capsule stays put.
  const int rings = static_cast<int>(kPushOutReach / kPushOutStep);
  for (int ring = 1; ring <= rings; ++ring) {
    const float reach = kPushOutStep * static_cast<float>(ring);
    for (int i = 0; i < kPushOutDirections; ++i) {
      const float angle = glm::two_pi<float>() * static_cast<float>(i) / kPushOutDirections;
      const glm::vec3 place = centre + reach * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
      if (!FreePlace(place)) continue;
      GetTransform().SetPosition(GetTransform().Position() + (place - centre));
      velocity_ = glm::vec3(0.0f);
      return true;
    }
  }
  return false;
}

bool CharacterController::FreePlace(glm::vec3 centre) const {
  PhysicsWorld& world = Engine::Current().Service<PhysicsWorld>();
  // The skin's gap is not a touch; anything deeper is.
  if (world.CapsuleDepth(radius_ + skinWidth_ * 0.5f, height_, centre, this) > 0.0f) return false;
  const float feet = centre.y - height_ * 0.5f;
  // Half the height plus the step and skin: 1.38 from the centre for a height of 2, a step of 0.3
  // and a skin of 0.08.
  const float drop = centre.y - feet + stepOffset_ + skinWidth_;
  // Hits come sorted by distance, so the first solid below decides alone; a steep one rejects the
  // place even with level ground beneath it.
  for (const RaycastHit& hit : world.RaycastAll(centre, {0, -1, 0}, drop)) {
    if (hit.collider == this || hit.collider->IsTrigger()) continue;
    return hit.normal.y >= std::cos(glm::radians(slopeLimit_));
  }
  return false;
}

}  // namespace engine
