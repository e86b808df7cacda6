#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/ViewFacing.h"

namespace engine {

namespace {

// Below this a point is the same place as its neighbour.
constexpr float kSamePlace = 1e-5f;

}  // namespace

void TrailRenderer::Fields(FieldVisitor& v) {
  v.Field("time", time_);
  v.Field("startWidth", startWidth_);
  v.Field("endWidth", endWidth_);
  v.Field("startColor", startColor_);
  v.Field("endColor", endColor_);
  v.Field("minVertexDistance", minVertexDistance_);
  v.Field("emitting", emitting_);
}

void TrailRenderer::Clear() {
  points_.clear();
  resumed_ = false;
}

void TrailRenderer::SetEmitting(bool emitting) {
  // Left fading points are not joined to where emission picks up again.
  if (emitting && !emitting_ && !points_.empty()) resumed_ = true;
  emitting_ = emitting;
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  // Whatever happened while disabled is not a path the object travelled.
  Clear();
}

void TrailRenderer::OnLateUpdate() {
  now_ = Time::GameTime();
  head_ = GetTransform().Position();
  DropExpired();
  if (emitting_) Record(head_);
}

void TrailRenderer::DropExpired() {
  const auto alive = std::find_if(points_.begin(), points_.end(), [this](const Point& p) {
    return now_ - p.birth < static_cast<double>(time_);
  });
  points_.erase(points_.begin(), alive);
}

void TrailRenderer::Record(glm::vec3 position) {
  if (time_ <= 0.0f) return;
  if (!resumed_ && !points_.empty() &&
      glm::distance(position, points_.back().position) < minVertexDistance_)
    return;
  if (points_.size() >= kMaxPoints) points_.erase(points_.begin());
  points_.push_back({position, now_, resumed_});
  resumed_ = false;
}

void TrailRenderer::Submit(RenderFrame& frame) const {
  if (!frame.view || time_ <= 0.0f) return;
  strip_.clear();
  if (emitting_) strip_.push_back({head_, 0.0f, false});
  for (auto p = points_.rbegin(); p != points_.rend(); ++p) {
    if (!strip_.empty() && glm::distance(p->position, strip_.back().position) < kSamePlace) {
      strip_.back().startsRun = strip_.back().startsRun || p->startsRun;
      continue;
    }
    strip_.push_back({p->position, static_cast<float>(now_ - p->birth), p->startsRun});
  }
  if (strip_.size() < 2) return;

  const ViewFacing facing(*frame.view);
  WorldGeometry& geometry = frame.AddWorldGeometry();
  geometry.vertices.reserve(strip_.size() * 2);
  geometry.indices.reserve((strip_.size() - 1) * 6);
  glm::vec3 side = facing.up;
  for (size_t i = 0; i < strip_.size(); ++i) {
    const glm::vec3 position = strip_[i].position;
    const bool joinsNewer = i > 0 && !strip_[i - 1].startsRun;
    const bool joinsOlder = i + 1 < strip_.size() && !strip_[i].startsRun;
    const glm::vec3 towardTail = (joinsOlder ? strip_[i + 1].position : position) -
                                 (joinsNewer ? strip_[i - 1].position : position);
    // Across the strip and square to the line of sight; when the strip points straight at the
    // camera there is no such direction, so the last one is kept.
    const glm::vec3 across = glm::cross(towardTail, facing.TowardViewer(position));
    if (glm::length(across) > kSamePlace) side = glm::normalize(across);
    const float t = std::clamp(strip_[i].age / time_, 0.0f, 1.0f);
    const float halfWidth = 0.5f * (startWidth_ + (endWidth_ - startWidth_) * t);
    const glm::vec4 color = ToVec4(startColor_) + (ToVec4(endColor_) - ToVec4(startColor_)) * t;
    const glm::vec3 normal = facing.TowardViewer(position);
    geometry.vertices.push_back({position - side * halfWidth, normal, {t, 0.0f}, color});
    geometry.vertices.push_back({position + side * halfWidth, normal, {t, 1.0f}, color});
  }
  for (uint32_t i = 0; i + 1 < strip_.size(); ++i) {
    if (strip_[i].startsRun) continue;
    // Vertex 2i is on the right of point i, 2i + 1 on its left.
    for (uint32_t corner : {0u, 2u, 3u, 0u, 3u, 1u}) geometry.indices.push_back(2 * i + corner);
  }
}

}  // namespace engine
