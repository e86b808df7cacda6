/*
 * Loads a canvas holding two images with OnSwipe and plays pointer gestures on them. A listener on
 * Pad counts the swipes reported. The rows of the table vary who is pressed, whether the pointer
 * drags and who is released on, and state the count expected.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "Scripts/Entities/UI/Components/OnSwipe.h"
#include "engine/ui/PointerEvents.h"
#include "support/GameFixture.h"

namespace {

class OnSwipeTest : public GameFixture {};

TEST_F(OnSwipeTest, ADragFromItOrAClickOnItIsOneSwipeAndAPressElsewhereIsNone) {
  Load(R"({"name": "Screen", "components": [{"type": "Canvas"}], "children": [
    {"name": "Pad", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 400]}},
                                   {"type": "Image"}, {"type": "OnSwipe"}]},
    {"name": "Other", "components": [{"type": "RectTransform", "fields": {
       "sizeDelta": [100, 100], "anchoredPosition": [0, -700]}}, {"type": "Image"},
       {"type": "OnSwipe"}]}]})");
  Step();
  engine::SceneObject& pad = *Find("Pad");
  engine::SceneObject& other = *Find("Other");
  int swipes = 0;
  pad.GetComponent<OnSwipe>()->AddOnSwipedListener([&swipes] { ++swipes; });
  const glm::vec2 centre{540, 960};

  struct Case {
    const char* what;
    engine::SceneObject* pressed;
    bool drag;
    engine::SceneObject* released;
    int swipes;
  };
  const Case cases[] = {
      {"a click", &pad, false, &pad, 1},
      {"a drag ending on it", &pad, true, &pad, 1},
      {"a drag ending elsewhere", &pad, true, &other, 1},
      {"a press that leaves it without moving", &pad, false, &other, 0},
      {"a press that began elsewhere", &other, true, &pad, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The listener stays registered for the whole loop and adds to one shared counter, so the
    // count restarts with the row. The drag that ends on Pad must then give exactly 1, not one for
    // the drag and another for the click.
    swipes = 0;
    engine::PointerEvents::Press(*c.pressed, centre);
    if (c.drag) engine::PointerEvents::Drag(centre + glm::vec2(120, 0));
    engine::PointerEvents::Release(*c.released, centre + glm::vec2(120, 0));
    EXPECT_EQ(swipes, c.swipes);
  }
}

}  // namespace
