#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

struct Mesh;

// Draws a mesh at its object's transform with the shared material's colour ("_Color") and
// texture ("_MainTex"), this renderer's property block overriding them. `mesh` names a
// primitive (Cube, Sphere, Cylinder, Cone, Capsule, Plane) or a prop in assets/meshes/.
// `material` names a material in assets/materials/; with none the mesh is drawn white.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;

  void Fields(FieldVisitor& v) override;

  const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
  bool CastShadows() const { return castShadows_; }
  void SetCastShadows(bool cast) { castShadows_ = cast; }

  void Submit(RenderFrame& frame) const override;

 private:
  std::shared_ptr<const Mesh> mesh_;
  bool castShadows_ = true;
};

}  // namespace engine
