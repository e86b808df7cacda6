#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// A screen-space canvas, the root of interface layout. One canvas unit is `scaleFactor` screen
// pixels. The canvas keeps its object at the centre of the screen, scaled by the factor, so
// elements below it have world positions in screen pixels. Its object is a root and carries no
// RectTransform.
class Canvas : public Component {
 public:
  Canvas() = default;

  void Fields(FieldVisitor& v) override;

  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);

  // The whole screen in canvas units, relative to the canvas's centre.
  Rect GetRect();
  // Takes up a new screen size or scale factor, keeping every element's anchored position.
  // Reading the rect does this too; the canvas also checks once per frame.
  void Refresh();

  void OnCreate() override { Refresh(); }
  void OnUpdate() override { Refresh(); }

 private:
  struct Layout {
    glm::vec2 screenPixels{0.0f};
    float scale = 1.0f;
    friend bool operator==(const Layout&, const Layout&) = default;
  };

  Layout Wanted() const;
  void Apply(const Layout& layout);

  float scaleFactor_ = 1.0f;
  // The layout the elements are placed for; the screen may have moved on since.
  std::optional<Layout> applied_;
  bool refreshing_ = false;
};

}  // namespace engine
