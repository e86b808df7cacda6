#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class MeshRenderer;
struct RenderFrame;

// Draws every enabled mesh renderer on its object and below once more, in one flat
// see-through colour, only where something nearer the camera hides it: a character stays in
// sight behind trees and buildings. The renderers are looked up each frame, so a tool switched
// on or off follows.
class Silhouette : public Component {
 public:
  Silhouette() = default;
  ~Silhouette() override;

  // Enabled silhouettes on active objects, in the order they were enabled.
  static const std::vector<Silhouette*>& EnabledSilhouettes();

  void Fields(FieldVisitor& v) override;

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  // How far in front of the character something must stand to show the silhouette, in world
  // units: more than the character's own depth, so its parts never show through each other.
  float Pull() const { return pull_; }
  void SetPull(float pull) { pull_ = pull; }

  void Submit(RenderFrame& frame);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_{0.3f, 0.6f, 1.0f, 0.55f};
  float pull_ = 0.6f;
  std::vector<MeshRenderer*> found_;
};

}  // namespace engine
