#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EnumEntries.h"
#include "engine/render/Mesh.h"

namespace engine {

class ImageAsset;
struct PixelImage;

// What a draw samples: an image asset decoded from its file, pixels in memory, or nothing
// (plain white). The renderer keeps one GPU texture per source.
struct TextureSource {
  std::shared_ptr<const ImageAsset> asset;
  std::shared_ptr<const PixelImage> pixels;

  bool Empty() const { return !asset && !pixels; }
  const void* Key() const {
    return asset ? static_cast<const void*>(asset.get()) : static_cast<const void*>(pixels.get());
  }
};

// The view the world is drawn from.
struct RenderView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
  glm::vec4 clearColor{0.19f, 0.3f, 0.47f, 1.0f};
};

struct RenderLight {
  // Where the light travels, normalised.
  glm::vec3 direction{0.0f, -1.0f, 0.0f};
  glm::vec3 color{1.0f};
  float intensity = 1.0f;
  glm::vec3 ambient{0.35f};
  bool shadows = true;
};

// One opaque, lit mesh. Instances that share mesh and texture are drawn together.
struct MeshInstance {
  std::shared_ptr<const Mesh> mesh;
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};
  TextureSource texture;
  bool castShadows = true;
  // Has stood still for a while (see MeshRenderer): its shadow is kept between frames.
  bool isStatic = false;
};

// A mesh drawn again behind itself, grown by `width` world units, in one flat colour.
struct OutlineInstance {
  std::shared_ptr<const Mesh> mesh;
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};
  float width = 0.03f;
};

// Templates name a blend mode ("Alpha", "Additive").
#define BLEND_MODE_VALUES(X) X(Alpha) X(Additive)
ENGINE_NAMED_ENUM(inline, BlendMode, int, BLEND_MODE_VALUES)
#undef BLEND_MODE_VALUES

// Unlit geometry already in world space, drawn after the opaque world in submission order:
// world sprites, particles, trails.
struct WorldGeometry {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  TextureSource texture;
  BlendMode blend = BlendMode::Alpha;
  bool depthTest = true;
};

struct UiVertex {
  // Screen pixels from the bottom left (z ignored) for screen-space canvases; world units for
  // world-space ones.
  glm::vec3 position{0.0f};
  // (0, 0) is the image's bottom-left corner, for pixel images as for files.
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};
};

// Interface triangles drawn in submission order over the world (screen space) or inside it
// (world space, depth-tested), optionally clipped to a screen rectangle in pixels.
struct UiBatch {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  TextureSource texture;
  bool worldSpace = false;
  // x, y, width, height in screen pixels.
  std::optional<glm::vec4> clip;
};

// Everything one frame draws, gathered from the scene before any GPU work.
struct RenderFrame {
  glm::ivec2 viewport{1, 1};
  // Empty when there is no main camera: only the screen-space interface is drawn.
  std::optional<RenderView> view;
  RenderLight light;
  std::vector<MeshInstance> meshes;
  std::vector<OutlineInstance> outlines;
  // Meshes drawn only where something at least `width` world units nearer hides them, flat and
  // see-through: the character's shape behind a tree.
  std::vector<OutlineInstance> silhouettes;
  std::vector<WorldGeometry> world;
  std::vector<UiBatch> ui;
  // Moves on whenever the static shadow casters may have changed: one joined, moved, was dropped
  // or changed its mesh. While it stands, a backend may keep what it drew of them.
  uint64_t staticVersion = 0;
  // Raised by a renderer while the frame is gathered when its instance joined or left the static
  // ones.
  bool staticChanged = false;

  void Clear();
  // A new entry at the end of `world` / `ui`, reusing the storage of an entry of an earlier
  // frame, so a frame like the last one allocates nothing.
  WorldGeometry& AddWorldGeometry();
  UiBatch& AddUiBatch();

 private:
  std::vector<WorldGeometry> spareWorld_;
  std::vector<UiBatch> spareUi_;
};

// What the last frame cost the GPU side.
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  // Whether the static casters' shadow map was drawn anew this frame.
  bool staticShadowsDrawn = false;
};

}  // namespace engine
