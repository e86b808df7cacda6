#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

// Where an element goes when the screen is wider than tall. The template places it for a
// portrait phone; on a landscape screen (a phone on its side, a desktop window) the character
// stands in the middle of a short screen, so the stick and the bottom panels move out of the
// way. The element switches between the two placements as the screen turns.
class LandscapeLayout : public engine::Component {
 public:
  glm::vec2 AnchorMin{0.5f, 0.5f};
  glm::vec2 AnchorMax{0.5f, 0.5f};
  glm::vec2 Pivot{0.5f, 0.5f};
  glm::vec2 AnchoredPosition{0.0f, 0.0f};

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  struct Placement {
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 anchoredPosition;
  };

  void Place(bool landscape);

  Placement _portrait{};
  bool _landscape = false;
};
