/*
 * Stores placement as local position, rotation and scale, and works out world values on request by
 * going up the parent chain. World setters convert their argument into the parent's space and
 * store it through the local setters, so each change ends in a fresh stamp. The cached world
 * matrix is checked against the highest stamp on the chain, which lets a change to an ancestor
 * outdate its descendants without visiting them.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Unity-style Euler order: z, then x, then y (applied y * x * z).
glm::quat FromEuler(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

float WrapDegrees(float d) {
  // The remainder keeps the sign of the input, so -90 stays -90 here and becomes 270 below, while
  // 725 becomes 5.
  d = std::fmod(d, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

glm::vec3 ToEuler(glm::quat q) {
  // Inverse of FromEuler's y * x * z order.
  const glm::mat3 m = glm::mat3_cast(q);
  // This matrix entry equals -sin(x); rounding can push it slightly past 1, where asin would
  // return NaN.
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Within about 0.8 degrees of x = 90 or -90, y and z turn about nearly the same axis, so z is
    // set to 0 and y carries the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  return {WrapDegrees(d.x), WrapDegrees(d.y), WrapDegrees(d.z)};
}

}  // namespace

glm::vec3 Transform::LocalEulerAngles() const {
  return ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
  localRotation_ = FromEuler(degrees);
  Touch();
}

glm::vec3 Transform::Position() const {
  return parent_ ? glm::vec3(parent_->LocalToWorldMatrix() * glm::vec4(localPosition_, 1.0f))
                 : localPosition_;
}

void Transform::SetPosition(glm::vec3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

glm::quat Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(glm::quat world) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
}

glm::vec3 Transform::EulerAngles() const {
  return ToEuler(Rotation());
}
void Transform::SetEulerAngles(glm::vec3 degrees) {
  SetRotation(FromEuler(degrees));
}

glm::vec3 Transform::LossyScale() const {
  // Multiplies axis by axis and ignores rotation, so the result is only approximate for a rotated
  // child under an unevenly scaled parent.
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

glm::mat4 Transform::LocalMatrix() const {
  return glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
         glm::scale(glm::mat4(1.0f), localScale_);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
  if (const uint64_t stamp = WorldStamp(); stamp != localToWorldStamp_) {
    localToWorld_ = parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
    localToWorldStamp_ = stamp;
  }
  return localToWorld_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  // IsChildOf also counts the transform itself. Refusing a descendant as parent keeps the chain
  // free of loops, without which the walks up it would not end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  const glm::vec3 scale = LossyScale();
  Detach();
  parent_ = parent;
  // The new chain may hold only older stamps, so this fresh one is what outdates the cached
  // matrix.
  Touch();
  SceneObject::StructureChanged();
  if (parent_) parent_->children_.push_back(this);
  if (!keepWorld) return;
  SetPosition(position);
  SetRotation(rotation);
  const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
  // Local scale is what remains after the parent's share: world scale 6 under a parent scale of 2
  // gives 3.
  SetLocalScale(scale / parentScale);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // Clamped after the removal, so the upper limit means the end of the list: with three siblings,
  // index 9 becomes 2.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

uint64_t Transform::WorldStamp() const {
  // The latest change along the chain: any change to a transform takes a stamp above all others.
  uint64_t stamp = stamp_;
  for (const Transform* t = parent_; t; t = t->parent_) stamp = std::max(stamp, t->stamp_);
  return stamp;
}

void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

}  // namespace engine
