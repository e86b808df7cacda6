#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

struct Mesh;

// Draws a mesh at its object's transform with the shared material's colour ("_Color") and
// texture ("_MainTex"), this renderer's property block overriding them. `mesh` names a
// primitive (Cube, Sphere, Cylinder, Cone, Capsule, Plane) or a prop in assets/meshes/.
// `material` names a material in assets/materials/; with none the mesh is drawn white.
//
// A renderer is static once its placement, mesh and shadow casting have stood still for
// kSettleFrames frames since it was enabled (kResettleFrames once it has moved after being
// static, so that a character pausing does not redraw the static shadows twice each pause);
// nothing needs marking: scenery is static, and a felled tree or a rising building moves out of
// the static set while it moves.
class MeshRenderer : public Renderer {
 public:
  static constexpr int64_t kSettleFrames = 30;
  static constexpr int64_t kResettleFrames = 600;

  MeshRenderer() = default;

  void Fields(FieldVisitor& v) override;

  const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
  bool CastShadows() const { return castShadows_; }
  void SetCastShadows(bool cast) { castShadows_ = cast; }

  void Submit(RenderFrame& frame) const override;
  void OnEnable() override;

 private:
  // What the static check compares, as of the last look.
  struct Placement {
    uint64_t stamp = 0;
    glm::mat4 model{1.0f};
    const Mesh* mesh = nullptr;
    bool castShadows = true;
  };

  Placement Now() const;
  // Whether it counts as static this frame; raises the frame's flag when that changed.
  bool StaticNow(const Placement& now, RenderFrame& frame) const;

  std::shared_ptr<const Mesh> mesh_;
  bool castShadows_ = true;
  // Gathering is const; the record of standing still is not part of what is drawn.
  mutable Placement seen_;
  mutable int64_t stillSince_ = 0;
  mutable int64_t settle_ = kSettleFrames;
  mutable bool wasStatic_ = false;
};

}  // namespace engine
