#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent. World values are
// derived on demand from the parent chain; the world matrix is kept until something along the
// chain changes.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& GetSceneObject() const { return owner_; }

  glm::vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    Touch();
  }
  glm::quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(glm::quat r) {
    localRotation_ = glm::normalize(r);
    Touch();
  }
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 s) {
    localScale_ = s;
    Touch();
  }
  // Angles in degrees about x, y and z.
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 Position() const;
  void SetPosition(glm::vec3 world);
  glm::quat Rotation() const;
  void SetRotation(glm::quat world);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  glm::vec3 LossyScale() const;

  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;

  Transform* Parent() const { return parent_; }
  // Re-parents; with keepWorld the world position, rotation and scale stay as they were.
  void SetParent(Transform* parent, bool keepWorld = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(index); }
  const std::vector<Transform*>& Children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsChildOf(const Transform& ancestor) const;

  // Moves on whenever this transform's world placement may have changed: a local change here or
  // in any parent, or a new parent. Lets a system that mirrors placements (collision) skip the
  // ones that stayed put.
  uint64_t WorldStamp() const;
  // The stamp of the latest change to any transform: while it stands still, nothing moved.
  static uint64_t LatestStamp() { return latestStamp_; }

 private:
  void Detach();
  void Touch() { stamp_ = ++latestStamp_; }

  static inline uint64_t latestStamp_ = 0;

  SceneObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  uint64_t stamp_ = ++latestStamp_;
  // The world matrix as of the world stamp it was made at: scenery that stands still is drawn
  // every frame without multiplying out its parent chain again.
  mutable glm::mat4 localToWorld_{1.0f};
  mutable uint64_t localToWorldStamp_ = 0;
};

}  // namespace engine
