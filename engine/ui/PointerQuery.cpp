/*
 * Answers whether a point hits the interface by scanning the scene's images, raw images and texts
 * in turn, stopping at the first that catches it. Nothing is sorted or cached, so each call
 * repeats the search.
 */
#include "engine/ui/PointerQuery.h"

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

template <class Graphic>
bool AnyCatches(const Scene& scene, glm::vec2 screenPoint) {
  for (const Graphic* graphic : scene.FindObjectsOfType<Graphic>()) {
    if (!graphic->Enabled() || !graphic->RaycastTarget()) continue;
    const auto* element = graphic->template GetComponent<RectTransform>();
    const auto* canvas = graphic->template GetComponentInParent<Canvas>();
    // The test uses axis-aligned bounds with inclusive edges, so a 100 pixel square turned by 45
    // degrees catches points in a box about 141 pixels wide.
    if (!element || !canvas || !canvas->IsScreenSpace()) continue;
    // Under a screen-space canvas world units are screen pixels.
    if (element->WorldRect().Contains(screenPoint)) return true;
  }
  return false;
}

}  // namespace

bool PointerQuery::IsPointerOverInterface() {
  Engine& engine = Engine::Current();
  return IsOverInterface(engine.GetScene(), engine.Service<Screen>().PointerPosition());
}

bool PointerQuery::IsOverInterface(const Scene& scene, glm::vec2 screenPoint) {
  return AnyCatches<Image>(scene, screenPoint) || AnyCatches<RawImage>(scene, screenPoint) ||
         AnyCatches<Text>(scene, screenPoint);
}

}  // namespace engine
