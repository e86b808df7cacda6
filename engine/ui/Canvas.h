#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumEntries.h"
#include "engine/ui/Rect.h"

namespace engine {

// ScreenSpace draws over the world in screen pixels; WorldSpace places the canvas in the world
// by its own transform (speech bubbles over characters), depth-tested with the scene.
#define CANVAS_RENDER_MODE_VALUES(X) X(ScreenSpace) X(WorldSpace)
ENGINE_NAMED_ENUM(inline, CanvasRenderMode, int, CANVAS_RENDER_MODE_VALUES)
#undef CANVAS_RENDER_MODE_VALUES

// The root of interface layout. Its object is a root and carries no RectTransform.
//
// Screen space: one canvas unit is ScaleFactor() screen pixels. With a reference resolution the
// factor follows the screen, blending the width and height ratios in log space by
// `matchWidthOrHeight` (0 width, 1 height); without one it is the explicit `scaleFactor`. The
// canvas keeps its object at the centre of the screen, scaled by the factor, so elements below
// it have world positions in screen pixels.
//
// World space: the canvas is `size` canvas units, centred on its object, and its transform
// (position, rotation, scale) maps canvas units to world units; the canvas never moves it.
class Canvas : public Component {
 public:
  Canvas() = default;
  ~Canvas() override;

  // Enabled canvases on active objects, in the order they were enabled, so that drawing them
  // does not walk every component of the scene.
  static const std::vector<Canvas*>& EnabledCanvases();

  void Fields(FieldVisitor& v) override;

  CanvasRenderMode RenderMode() const { return renderMode_; }
  void SetRenderMode(CanvasRenderMode mode);
  bool IsScreenSpace() const { return renderMode_ == CanvasRenderMode::ScreenSpace; }

  // Screen pixels per canvas unit in screen space (1 in world space, where the transform
  // scales).
  float ScaleFactor() const { return Wanted().scale; }
  // The factor used when there is no reference resolution.
  void SetScaleFactor(float factor);
  // Zero on either axis means none.
  glm::vec2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(glm::vec2 resolution);
  float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float match);
  // The world-space canvas's size in canvas units.
  glm::vec2 Size() const { return size_; }
  void SetSize(glm::vec2 size);

  // The whole canvas in canvas units, relative to the canvas's centre: the screen in screen
  // space.
  Rect GetRect();
  // Takes up a new screen size or scale factor, keeping every element's anchored position.
  // Reading the rect does this too; the canvas also checks once per frame.
  void Refresh();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override { Refresh(); }

 private:
  struct Layout {
    // The canvas rect in screen pixels (screen space) or canvas units (world space).
    glm::vec2 extent{0.0f};
    float scale = 1.0f;
    bool worldSpace = false;
    friend bool operator==(const Layout&, const Layout&) = default;
  };

  Layout Wanted() const;
  void Apply(const Layout& layout);

  CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpace;
  float scaleFactor_ = 1.0f;
  glm::vec2 referenceResolution_{0.0f};
  float matchWidthOrHeight_ = 0.0f;
  glm::vec2 size_{100.0f};
  // The layout the elements are placed for; the screen may have moved on since.
  std::optional<Layout> applied_;
  bool refreshing_ = false;
};

}  // namespace engine
