#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

// Lays an interface element out inside its parent's rectangle, the way interface toolkits do:
// the anchors pick a region of the parent rectangle, `sizeDelta` grows or shrinks it, the pivot
// is the element's own origin and `anchoredPosition` places the pivot relative to the anchors.
//
// The parent rectangle is that of the nearest ancestor with a Canvas or a RectTransform (the
// whole screen in pixels when there is none). Under a screen-space canvas the object's world
// position is the pivot's screen position in pixels.
//
// Where the element is has one source of truth: its Transform's local position. The anchored
// position is worked out from it on every read, so moving the transform by any means moves the
// element. The serialised `anchoredPosition` is only the starting value; it is put into the
// transform when the element is created or first laid out, whichever comes first. Size, anchors
// and pivot are stored here; changing them, or the canvas, keeps the anchored positions of this
// element and of everything laid out inside it.
//
// On a canvas's own object the canvas is in charge: it places the object and its rectangle is
// the element's, whatever the element's own fields say.
class RectTransform : public Component {
 public:
  RectTransform() = default;

  // Runs `change` on the layout under `root` and then puts every RectTransform there (root's own
  // included) back at the anchored position it had before.
  static void KeepAnchoredPositions(SceneObject& root, const std::function<void()>& change);

  void Fields(FieldVisitor& v) override;

  glm::vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(glm::vec2 anchor);
  glm::vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(glm::vec2 anchor);
  glm::vec2 Pivot() const { return pivot_; }
  void SetPivot(glm::vec2 pivot);
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 sizeDelta);

  glm::vec2 AnchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 position);

  // The element's size in its own units, whatever the anchors.
  glm::vec2 Size() const;
  // Sets `sizeDelta` so that the size becomes `size` with the current anchors.
  void SetSize(glm::vec2 size);
  // The element's rectangle in its own units, relative to its pivot.
  Rect GetRect() const;
  // The parent rectangle in the parent transform's units, relative to the parent's origin.
  Rect ParentRect() const;
  // The element's bounds in world units: screen pixels under a screen-space canvas. This is
  // what the renderer draws into.
  Rect WorldRect() const;

  void OnCreate() override { EnsurePlaced(); }

 private:
  // Where the pivot sits, in parent units, when the anchored position is zero.
  glm::vec2 AnchorReference(const Rect& parent) const;
  void EnsurePlaced() const;
  // What the layout reads of the element's relatives, found once per change of the scene's
  // structure rather than on every read (layout is read many times per frame).
  struct Links {
    // The canvas on the element's own object, if any.
    Canvas* ownCanvas = nullptr;
    // The nearest ancestor with a canvas or an element (null: the screen), and which it has.
    const Transform* layoutParent = nullptr;
    Canvas* parentCanvas = nullptr;
    const RectTransform* parentElement = nullptr;
  };
  const Links& Linked() const;
  Canvas* OwnCanvas() const { return Linked().ownCanvas; }
  void PlacePivot(glm::vec2 anchoredPosition) const;
  void Reshape(const std::function<void()>& change);

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  glm::vec2 anchoredPosition_{0.0f};
  mutable bool placed_ = false;
  mutable Links links_;
  mutable uint64_t linksVersion_ = 0;
};

}  // namespace engine
